// The Perfect Pairs side bet, settled right after the deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TableDriver.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

// Each row gets a fresh table and a stacked shoe dealt as player, dealer, player, dealer, so first
// and second make the player's pair. The round is run only as far as FirstDeal, before any hand is
// played.
TEST(TableSideBetTest, PairsPayByKindBeforeThePlayerActs) {
  struct Case {
    const char* name;
    std::string_view first, second;
    // The gross credit, stake included: a perfect pair gives 310, the 10 back plus 300, so with
    // 110 staked the balance ends 200 above start.
    double credited;  // for a side bet of 10
    double exp;
    const char* progression;
  } cases[] = {
      {"perfect", "KH", "KH", 310, 10, "Win_SideBet_Perfect"},
      {"coloured", "KH", "KD", 110, 10, "Win_SideBet_Colored"},
      {"mixed", "KH", "KS", 60, 10, "Win_SideBet_Mixed"},
      {"king and queen", "KH", "QH", 0, 0, nullptr},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t;
    const double start = t.profile->chips;
    t.PlaceBet(100);
    t.PlaceSideBet(10);
    t.StackShoe({c.first, "9S", c.second, "8C"});
    t.gpc->StartGame();
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 6.0f));
    EXPECT_DOUBLE_EQ(t.profile->chips, start - 110 + c.credited);
    EXPECT_DOUBLE_EQ(t.profile->exp, c.exp);
    EXPECT_EQ(t.profile->totalWin + t.profile->totalLose + t.profile->totalPush, 0) << "no hand counted";
    int progressions = 0;
    for (auto& e : t.analytics->events)
      if (auto* p = std::get_if<platform::ProgressionEvent>(&e)) {
        ++progressions;
        // The losing row has no name to compare; an unexpected event there is still caught by the
        // count below.
        if (c.progression) {
          EXPECT_EQ(p->levels.at(0), c.progression);
        }
      }
    EXPECT_EQ(progressions, c.progression ? 1 : 0);
    if (c.progression) {
      EXPECT_EQ(t.CanvasState(), "WinSide");
    }
  }
}

TEST(TableSideBetTest, FewerThanSixDecksHideTheSpot) {
  // The deck count is set in the driver's setup callback, so the table is checked as first shown,
  // with no bet placed.
  TableDriver t([](game::UltimateController& p) { p.deckCount = 4; });
  EXPECT_FALSE(t.gpc->chips.at(5)->activeSelf());
  EXPECT_FALSE(t.gpc->sideBetCollider->enabled());
  ASSERT_GT(t.gpc->glows.size(), 1u);
  EXPECT_FALSE(t.gpc->glows[1]->activeSelf());
}

}  // namespace
