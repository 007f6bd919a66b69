// What the save keeps when the run ends at the table, however it ends, and
// what it keeps at every moment a crash could strike.
#include <gtest/gtest.h>

#include "content/TableDriver.h"
#include "content/table/TableLayout.h"
#include "game/profile/SaveFile.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

double SavedChips(const TableDriver& t) {
  auto read = game::ReadSaveFile(t.dir.path());
  EXPECT_EQ(read.state, game::SaveFileState::Loaded);
  return read.data.chips;
}

void OpenLevelUp(TableDriver& t) {
  t.profile->exp = 40;
  t.gpc->LevelCalculator();
  t.gpc->LevelUp();
  t.Seconds(0.8f);
}

TEST(TableExitTest, EndingTheRunKeepsOpenStakesAndAShownBonus) {
  struct Case {
    const char* name;
    std::function<void(TableDriver&)> before;  // the moment the run ends
    double saved;                              // from a balance of 1,000
  } cases[] = {
      {"stakes on both spots",
       [](TableDriver& t) {
         t.TapRackChip(2);
         t.DragRackChip(0, content::table::kSideBetPos);
         t.Seconds(0.5f);
         ASSERT_DOUBLE_EQ(t.profile->chips, 890);
       },
       1000},
      {"a hand in play is forfeited",
       [](TableDriver& t) {
         t.TapRackChip(2);
         t.StackShoe({"10S", "9H", "7D", "8C"});
         t.TapButton(t.gpc->dealButton.get());
         ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
       },
       900},
      {"the level-up popup open", [](TableDriver& t) { OpenLevelUp(t); }, 1300},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t;
    c.before(t);
    if (HasFatalFailure()) return;
    t.world.Shutdown();  // as the exit prompt, closing the window or a signal end it
    EXPECT_DOUBLE_EQ(SavedChips(t), c.saved);
  }
}

// A kill leaves the last save: it must already hold every settled round,
// every bonus, and the stakes a player could still take back.
TEST(TableExitTest, TheSaveIsCurrentAfterEveryRoundAndEveryCredit) {
  TableDriver t;
  t.TapRackChip(2);
  t.Seconds(0.5f);
  t.profile->Save();  // a pause while betting
  EXPECT_DOUBLE_EQ(SavedChips(t), 1000) << "the stake on the spot is still the player's";

  t.StackShoe({"10S", "7H", "9D", "KC"});
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Frames(2);
  t.TapButton(t.gpc->standButton.get());
  ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 8.0f));
  EXPECT_DOUBLE_EQ(SavedChips(t), 1100) << "saved as soon as the round was settled";

  ASSERT_TRUE(t.RunUntilBetting(6.0f));
  OpenLevelUp(t);
  engine::GameObject* collect = t.gpc->canvas->Find("LevelUpPopUp")->Find("Panel")->Find("CollectButton");
  t.TapButton(collect->GetComponent<engine::Button>());
  // The bet of 100 placed again is still open: it counts as the player's.
  EXPECT_DOUBLE_EQ(SavedChips(t), 1100 + 300) << "saved as soon as the bonus was paid";
}

}  // namespace
