// What the table looks like over a round: the glows under the bets fade
// rather than blink, and the bet spot's ring keeps its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/TableDriver.h"
#include "engine/SpriteRenderer.h"

namespace {

using tabletest::TableDriver;

// The alpha a glow is drawn with: nothing while it or a holder is hidden.
float DrawnAlpha(const engine::GameObject* glow) {
  if (!glow || !glow->activeInHierarchy()) return 0.0f;
  auto* sprite = glow->GetComponent<engine::SpriteRenderer>();
  return sprite ? std::max(sprite->color.a, 0.0f) : 0.0f;
}

TEST(TableLooksTest, TheGlowsFadeOutForTheHandAndBackInForTheNextBet) {
  TableDriver t;
  std::vector<float> main, side;
  t.afterEveryFrame = [&] {
    main.push_back(DrawnAlpha(t.gpc->glowBet.get()));
    side.push_back(DrawnAlpha(t.gpc->glowSideBet.get()));
  };
  // Two rounds: the second glow fade-in follows a whole round, as at a real table.
  for (int round = 0; round < 2; ++round) {
    t.TapRackChip(1);
    t.StackShoe({"10S", "6H", "9D", "10C", "KH"});
    t.TapButton(t.gpc->dealButton.get());
    ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
    t.Frames(2);
    t.TapButton(t.gpc->standButton.get());
    ASSERT_TRUE(t.RunUntilBetting(10.0f));
    t.Seconds(1.0f);
    // The stake left on the spot goes back before the next chip.
    t.Tap(t.ScreenOf(tabletest::TableDriver::ChipsIn(t.gpc->parentChip.get()).at(0)->gameObject()));
  }
  for (auto* alphas : {&main, &side}) {
    SCOPED_TRACE(alphas == &main ? "main bet glow" : "side-bet glow");
    ASSERT_FALSE(alphas->empty());
    EXPECT_GT(alphas->front(), 0.2f) << "shown while bets are open";
    EXPECT_GT(alphas->back(), 0.2f) << "shown again for the next bet";
    EXPECT_TRUE(std::find(alphas->begin(), alphas->end(), 0.0f) != alphas->end())
        << "gone while the hand is played";
    float biggest = 0;
    for (std::size_t i = 1; i < alphas->size(); ++i)
      biggest = std::max(biggest, std::abs((*alphas)[i] - (*alphas)[i - 1]));
    EXPECT_LT(biggest, 0.05f) << "the glow's alpha jumped from one frame to the next";
  }
}

TEST(TableLooksTest, TheBetRingKeepsItsSizeFromOneBetToTheNext) {
  TableDriver t;
  engine::GameObject* ring = t.gpc->chips.at(4).get();
  ASSERT_EQ(ring->name, "Bet");
  const engine::Vec3 first = ring->localScale;
  t.TapRackChip(1);
  t.StackShoe({"10S", "6H", "9D", "10C", "KH"});
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
  t.Frames(2);
  t.TapButton(t.gpc->standButton.get());
  ASSERT_TRUE(t.RunUntilBetting(10.0f));
  t.Seconds(1.0f);
  EXPECT_NEAR(ring->localScale.x, first.x, 1e-4f);
  EXPECT_NEAR(ring->localScale.y, first.y, 1e-4f);
}

}  // namespace
