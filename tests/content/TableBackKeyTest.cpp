// The back key at the table: a popup or question on top is closed by its own
// dismissing button; with nothing open the options panel opens.
#include <gtest/gtest.h>

#include "content/TableDriver.h"
#include "engine/Input.h"
#include "game/widgets/BackKeyStack.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

// Opens a panel, presses the back key once and checks both that the panel went and what its
// dismissal did to the player's chips. Each row of the first case prepares the profile before the
// scene is built, brings its panel up and then checks the outcome. The table is watched through a
// Ref, which can be tested after the key press even if the table has been destroyed.
void PressBack(TableDriver& t) { t.PressKey(engine::Key::Escape); }

TEST(TableBackKeyTest, TheOpenPopUpAnswersBeforeTheTable) {
  struct Case {
    const char* name;
    std::function<void(game::UltimateController&)> setUp;
    std::function<void(TableDriver&)> open;  // brings the panel up
    std::function<void(TableDriver&)> check;  // what the back key did
  } cases[] = {
      {"out of chips: leave pays fifty a level",
       [](game::UltimateController& p) {
         // Three chips cannot pay for the smallest chip, so the popup comes by itself. Leaving at
         // level 2 pays 2 * 50, which makes 103.
         p.chips = 3;
         p.level = 2;
       },
       [](TableDriver& t) { t.Seconds(0.6f); },
       [](TableDriver& t) { EXPECT_DOUBLE_EQ(t.profile->chips, 103); }},
      {"insurance: declined",
       {},
       [](TableDriver& t) {
         // The stake takes 100 of the 1000 chips, so the 900 checked afterwards shows that
         // declining cost nothing more.
         t.PlaceBet(100);
         t.StackShoe({"10S", "AH", "9D", "7C"});
         t.gpc->StartGame();
         ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
         t.Frames(2);
       },
       [](TableDriver& t) {
         EXPECT_EQ(t.gpc->_gameState, GameState::FirstDeal);
         EXPECT_DOUBLE_EQ(t.profile->chips, 900) << "nothing insured";
       }},
      {"level up: collected",
       [](game::UltimateController& p) {
         p.exp = 40;
         p.lastLevel = 1;
       },
       [](TableDriver& t) {
         t.gpc->LevelCalculator();
         t.gpc->LevelUp();
         t.Seconds(0.8f);
       },
       [](TableDriver& t) { EXPECT_DOUBLE_EQ(t.profile->chips, 1000 + 300); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t(c.setUp);
    engine::Ref<game::GamePlayController> table(t.gpc);
    c.open(t);
    auto* keys = t.gpc->canvas->GetComponent<game::BackKeyStack>();
    ASSERT_NE(keys, nullptr);
    // Without this check the case could pass with no panel open at all, since the top is expected
    // to be empty afterwards too.
    ASSERT_NE(keys->top(), nullptr) << "the panel counts as open";
    PressBack(t);
    t.Seconds(0.5f);
    // Has to stand before the next line, which reads through the reference.
    ASSERT_TRUE(table) << "the back key closed the panel, not the table";
    EXPECT_FALSE(table->leaving_);
    EXPECT_EQ(keys->top(), nullptr);
    c.check(t);
  }
}

TEST(TableBackKeyTest, WithNothingOpenItOpensTheOptionsPanel) {
  TableDriver t;
  engine::Ref<game::GamePlayController> table(t.gpc);
  PressBack(t);
  t.Seconds(0.5f);
  ASSERT_TRUE(table) << "the player is still at the table";
  EXPECT_TRUE(table->_paused);
  EXPECT_EQ(t.world.activeScene(), game::kTableScene);
}

}  // namespace
