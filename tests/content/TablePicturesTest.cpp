// Pictures of hands played through the real table, to look at: written only
// when BLACKJACK_TABLE_SHOT names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/TableDriver.h"
#include "engine/headless/Offscreen.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

void Shot(TableDriver& t, const std::string& name) {
  engine::OffscreenRenderer r;
  r.Render(t.world);
  EXPECT_TRUE(r.WritePng(std::string(std::getenv("BLACKJACK_TABLE_SHOT")) + "/" + name + ".png"));
}

TEST(TablePicturesTest, HandsInProgress) {
  if (!std::getenv("BLACKJACK_TABLE_SHOT")) GTEST_SKIP() << "set BLACKJACK_TABLE_SHOT to a folder";
  {
    TableDriver t;
    t.TapRackChip(2);
    t.TapRackChip(1);
    t.StackShoe({"9S", "6H", "2D", "10C", "KH", "8S"});
    t.TapButton(t.gpc->dealButton.get());
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Seconds(0.3f);
    t.gpc->Hit();
    t.Seconds(1.2f);
    Shot(t, "hand-hit");
    t.gpc->Stand();
    t.Seconds(2.6f);
    Shot(t, "hand-settled");
  }
  {
    TableDriver t;
    t.PlaceBet(100);
    t.StackShoe({"8S", "6H", "8D", "10C", "3S", "KH", "9D"});
    t.gpc->StartGame();
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Seconds(0.3f);
    t.gpc->Split();
    t.Seconds(1.2f);
    Shot(t, "split-left");
    t.gpc->Double();
    t.Seconds(2.0f);
    Shot(t, "split-right");
    t.gpc->Stand();
    t.Seconds(3.0f);
    Shot(t, "split-settled");
  }
  {
    TableDriver t;
    t.PlaceBet(100);
    t.StackShoe({"10S", "AH", "9D", "KC"});
    t.gpc->StartGame();
    ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
    t.Seconds(0.6f);
    Shot(t, "insurance");
  }
}

// The interface's popups and banners, each at a moment it stands still.
TEST(TablePicturesTest, PopupsAndBanners) {
  if (!std::getenv("BLACKJACK_TABLE_SHOT")) GTEST_SKIP() << "set BLACKJACK_TABLE_SHOT to a folder";
  {
    TableDriver t;
    Shot(t, "betting");
    t.PlaceBet(100);
    t.StackShoe({"AS", "6H", "KD", "10C"});
    t.gpc->StartGame();
    t.Seconds(3.0f);
    Shot(t, "blackjack");
  }
  {
    TableDriver t;
    t.PlaceBet(100);
    t.StackShoe({"10S", "6H", "6D", "10C", "KH"});
    t.gpc->StartGame();
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Seconds(0.3f);
    t.gpc->Hit();
    t.Seconds(1.6f);
    Shot(t, "busted");
  }
  {
    TableDriver t;
    t.gpc->shuffle->GetComponent<engine::Animator>()->Play("Shuffle");
    t.Seconds(1.0f);
    Shot(t, "shuffle");
  }
  {
    TableDriver t;
    t.gpc->LevelUp();
    t.Seconds(0.8f);
    Shot(t, "level-up");
  }
  {
    TableDriver t([](game::UltimateController& p) { p.chips = 0; });
    t.Seconds(0.8f);
    Shot(t, "out-of-chips");
  }
}

}  // namespace
