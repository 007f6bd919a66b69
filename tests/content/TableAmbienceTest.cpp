// The table's ambient dressing through the real scene: the pay table comes
// while a finger rests on the help marker and goes by itself; the marker is
// there only where the side bet is; the lights pulse and the glint turns.
#include <gtest/gtest.h>

#include "content/TableDriver.h"
#include "game/widgets/ambient/InGameQuestionMark.h"
#include "game/widgets/ambient/RandomLight.h"
#include "game/widgets/ambient/ShineRotate.h"

namespace {

using tabletest::TableDriver;

engine::GameObject* Card(TableDriver& t) {
  auto* help = t.gpc->canvas->Find("PairsHelp/Card");
  if (!help) throw std::runtime_error("no pay table");
  return help;
}

TEST(TableAmbienceTest, HelpMarkerBringsThePayTableWhileHeld) {
  TableDriver t;  // six decks: the side bet is offered
  auto* marker = t.world.FindObject("PairsHelpMarker");
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(Card(t)->activeSelf());
  const engine::Vec2 at = t.ScreenOf(marker);
  t.world.input.PointerDown(0, at);
  t.Seconds(0.5f);
  EXPECT_TRUE(Card(t)->activeInHierarchy());
  t.Seconds(2.0f);  // still held: it stays up
  EXPECT_TRUE(Card(t)->activeInHierarchy());
  t.world.input.PointerUp(0, at);
  t.Seconds(1.5f);
  EXPECT_FALSE(Card(t)->activeSelf()) << "it goes by itself";
  EXPECT_DOUBLE_EQ(t.profile->bet + t.profile->sideBet, 0.0) << "the marker takes no bet";
}

TEST(TableAmbienceTest, NoMarkerWithoutTheSideBet) {
  TableDriver t([](game::UltimateController& p) { p.deckCount = 4; });
  EXPECT_EQ(t.world.FindObject("PairsHelpMarker"), nullptr);
}

TEST(TableAmbienceTest, LightsPulseAndTheGlintTurns) {
  TableDriver t;
  auto* glint = t.world.FindObject("ShoeGlint");
  ASSERT_NE(glint, nullptr);
  ASSERT_NE(glint->GetComponent<game::ShineRotate>(), nullptr);
  const float before = glint->localEulerAngles.z;
  t.Frames(30);
  EXPECT_NEAR(glint->localEulerAngles.z, before - 15.0f, 1e-3);
  int lights = 0;
  t.world.ForEachActive([&](engine::GameObject& o) {
    if (auto* light = o.GetComponent<game::RandomLight>()) {
      ++lights;
      EXPECT_GT(light->start.a, light->target.a) << "it dims from its own light";
    }
  });
  EXPECT_EQ(lights, 2);
}

}  // namespace
