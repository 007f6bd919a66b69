// A short soak: a few thousand hands of every kind on the real table, with the
// books and the save checked as the bot plays (tests/content/SoakBot.h).
#include <gtest/gtest.h>

#include "content/SoakBot.h"

namespace {

TEST(TableSoakTest, AThousandsHandsLoseNoChipAndNoSave) {
  tabletest::TableDriver t([](game::UltimateController& p) { p.chips = 2000; });
  tabletest::SoakBot bot(t, 20261224);
  tabletest::SoakFigures f = bot.Play(2000);
  bot.EndAndCheckSave();
  f = bot.figures();
  for (const auto& fault : f.faults) ADD_FAILURE() << fault;
  EXPECT_GE(f.hands, 2000);
  // The bot went everywhere it should.
  EXPECT_GT(f.splits, 0);
  EXPECT_GT(f.doubles, 0);
  EXPECT_GT(f.surrenders, 0);
  EXPECT_GT(f.insured, 0);
  EXPECT_GT(f.sideBets, 0);
  EXPECT_GT(f.themedVisits, 0);
  EXPECT_GT(f.leftMidRound + f.leftWhileBetting, 0);
  EXPECT_GT(f.killChecks, 0);
  RecordProperty("hands", f.hands);
  RecordProperty("frames", std::to_string(f.frames));
}

}  // namespace
