/*
 * Checks what a bet pays back and how the amounts are written. Credits contain the stake and drop
 * a half chip, while the gain is the profit alone and keeps it. The balance is held at a cap. The
 * texts above the table are built from the same credits, whose size also picks the font, and
 * ChipsText writes an amount by the culture's separators.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/table/rules/ChipsText.h"
#include "game/table/rules/PayoutTexts.h"
#include "game/table/rules/Payouts.h"

namespace {

struct CreditRow {
  double stake, blackjack, win;
};

class TablePayouts : public testing::TestWithParam<CreditRow> {};

TEST_P(TablePayouts, CreditsIncludeTheStake) {
  const CreditRow& row = GetParam();
  EXPECT_EQ(game::BlackjackCredit(row.stake), row.blackjack) << row.stake;
  EXPECT_EQ(game::WinCredit(row.stake), row.win) << row.stake;
}

// A blackjack credits 2.5 stakes and a win 2: 101 * 2.5 = 252.5 is paid as 252. Amounts are
// doubles, which hold these whole numbers exactly, so the comparisons can be exact too.
INSTANTIATE_TEST_SUITE_P(TableStakes, TablePayouts,
                         testing::Values(CreditRow{5, 12, 10},      // 12.5: the half chip is dropped
                                         CreditRow{101, 252, 202},  // 252.5
                                         CreditRow{100, 250, 200}, CreditRow{200, 500, 400},  // a doubled 100
                                         // Past 2^24 a float loses the odd chip; these keep it.
                                         CreditRow{16777217, 41943042, 33554434},
                                         CreditRow{123456789, 308641972, 246913578}));

// Half the bet is rounded down, so 25 gives back 12. Going through a 32-bit int would break the
// last two rows.
TEST(TablePayouts, SurrenderGivesBackHalfTheBet) {
  struct Row {
    double bet, refund;
  };
  for (Row row : {Row{25, 12}, Row{5, 2}, Row{100, 50}, Row{0, 0},
                  // Half-bets past 2,147,483,647 are paid in full.
                  Row{4294967297.0, 2147483648.0}, Row{1e15, 5e14}}) {
    EXPECT_EQ(game::SurrenderRefund(row.bet), row.refund) << row.bet;
  }
}

// The half chip stays here: a stake of 5 gains 7.5, although its credit of 12 is only 7 above the
// stake.
TEST(TablePayouts, BlackjackGainIsOneAndAHalfStakes) {
  EXPECT_EQ(game::BlackjackGain(5), 7.5);
  EXPECT_EQ(game::BlackjackGain(200), 300);
}

TEST(TablePayouts, BalanceIsCapped) {
  EXPECT_EQ(game::CapChips(100), 100);
  EXPECT_EQ(game::CapChips(game::kChipCap), game::kChipCap);
  // A win on a full balance goes far over the cap and must come back as exactly the cap.
  EXPECT_EQ(game::CapChips(game::kChipCap + game::WinCredit(game::kChipCap)), game::kChipCap);
}

// One bestFit serves both texts, as they switch together. The sizes are empty when best fit is on,
// since no fixed size applies then.
struct LookRow {
  double stake;
  bool bestFit;
  std::optional<int> blackjackSize, winSize;
  const char *blackjackText, *winText;
};

class TablePayoutTexts : public testing::TestWithParam<LookRow> {};

TEST_P(TablePayoutTexts, SizeFollowsTheAmount) {
  const LookRow& row = GetParam();
  const platform::Culture culture = platform::Culture::CreateOrFallback("en-US");
  game::AmountTextLook blackjack = game::BlackjackTextLook(row.stake, culture);
  game::AmountTextLook win = game::WinTextLook(row.stake, culture);
  SCOPED_TRACE(row.stake);
  EXPECT_EQ(blackjack.bestFit, row.bestFit);
  EXPECT_EQ(blackjack.fontSize, row.blackjackSize);
  EXPECT_EQ(blackjack.text, row.blackjackText);
  EXPECT_EQ(win.bestFit, row.bestFit);
  EXPECT_EQ(win.fontSize, row.winSize);
  EXPECT_EQ(win.text, row.winText);
}

// Each text takes its size from its own credit, with steps at 1,000 and 10,000: 28, 31, 36 for a
// blackjack and 90, 100, 113 for a win. A stake of 400 credits 1,000 and 800, so only the
// blackjack text moves up. The rows sit on both sides of each step, such as 3999 and 4000.
INSTANTIATE_TEST_SUITE_P(
    TableStakes, TablePayoutTexts,
    testing::Values(
        LookRow{5, false, 28, 90, "+12", "+10"}, LookRow{399, false, 28, 90, "+997", "+798"},
        LookRow{400, false, 31, 90, "+1,000", "+800"}, LookRow{500, false, 31, 100, "+1,250", "+1,000"},
        LookRow{3999, false, 31, 100, "+9,997", "+7,998"}, LookRow{4000, false, 36, 100, "+10,000", "+8,000"},
        LookRow{5000, false, 36, 113, "+12,500", "+10,000"}, LookRow{39999, false, 36, 113, "+99,997", "+79,998"},
        // Both texts turn to best fit when the blackjack amount reaches 100,000.
        LookRow{40000, true, std::nullopt, std::nullopt, "+100,000", "+80,000"},
        // Every chip credited is written, not a rounded exponent form, grouped by the culture.
        LookRow{16777217, true, std::nullopt, std::nullopt, "+41,943,042", "+33,554,434"}));

// The culture decides both marks: 1012.5 is 1,012.5 in English and 1.012,5 in Turkish. Whole
// amounts get no decimal part.
TEST(ChipsText, GroupedWithAHalfChipOnlyWhenThereIsOne) {
  struct Row {
    const char* culture;
    double amount;
    const char* text;
  } rows[] = {
      {"en-US", 2275, "2,275"}, {"tr-TR", 2275, "2.275"}, {"en-US", 1012.5, "1,012.5"},
      {"tr-TR", 1012.5, "1.012,5"}, {"en-US", 0.5, "0.5"}, {"en-US", 0, "0"},
  };
  for (const Row& row : rows) {
    const platform::Culture culture = platform::Culture::CreateOrFallback(row.culture);
    EXPECT_EQ(game::ChipsText(row.amount, culture), row.text) << row.culture << " " << row.amount;
  }
}

}  // namespace
