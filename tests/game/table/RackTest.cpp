/*
 * Checks which chips the betting rack shows and which of them can be used. In quick play the
 * bankroll picks both the chips and their places; at a themed table the four stakes are fixed and
 * the bankroll only switches them on. Dimming then compares the chips still free with the values
 * on the rack. The rows sit at the limits, because one chip more or less changes the result there.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "game/resources/ResourcePaths.h"
#include "game/table/rules/ChipDenominations.h"
#include "game/table/rules/QuickPlayRack.h"
#include "game/table/rules/RackDimming.h"
#include "game/table/rules/ThemedRack.h"

namespace {

using Values = std::array<std::int32_t, 4>;
using Xs = std::array<float, 4>;

// The x positions of a full rack, mirrored around 0. They are compared exactly, so a changed
// position in the rules must be changed here too.
constexpr Xs kFour = {-2.3f, -0.75f, 0.75f, 2.3f};

// Only the first count entries are shown; the entries after them must be 0 in both arrays.
struct QuickRow {
  double bankroll;
  int count;
  Values values;
  Xs xs;
};

class RackQuickPlay : public testing::TestWithParam<QuickRow> {};

TEST_P(RackQuickPlay, BankrollPicksTheRow) {
  const QuickRow& row = GetParam();
  game::RackLayout rack = game::QuickPlayRack(row.bankroll);
  EXPECT_EQ(rack.count, row.count) << row.bankroll;
  EXPECT_EQ(rack.values, row.values) << row.bankroll;
  EXPECT_EQ(rack.xs, row.xs) << row.bankroll;
  // The loop ends at count, since the unused slots hold 0 and not a chip.
  for (int i = 0; i < rack.count; ++i) {
    EXPECT_TRUE(game::OfferedInQuickPlay(rack.values[static_cast<std::size_t>(i)])) << rack.values[i];
  }
}

// The rack holds the largest offered chips the bankroll can pay for, up to four, smallest first.
// At 1999 the top chip is still 500, because 1000 is not offered in quick play; at 2000 the whole
// row moves up. Below 5, and for NaN, the rack is empty, and from a million up it no longer
// changes.
INSTANTIATE_TEST_SUITE_P(
    RackBankrolls, RackQuickPlay,
    testing::Values(QuickRow{4.5, 0, {}, {}}, QuickRow{0, 0, {}, {}}, QuickRow{std::nan(""), 0, {}, {}},
                    QuickRow{5, 1, {5, 0, 0, 0}, {0, 0, 0, 0}}, QuickRow{9.99, 1, {5, 0, 0, 0}, {0, 0, 0, 0}},
                    QuickRow{10, 2, {5, 10, 0, 0}, {-0.825f, 0.825f, 0, 0}},
                    QuickRow{49.5, 2, {5, 10, 0, 0}, {-0.825f, 0.825f, 0, 0}},
                    QuickRow{50, 3, {5, 10, 50, 0}, {-2, 0, 2, 0}},
                    QuickRow{99, 3, {5, 10, 50, 0}, {-2, 0, 2, 0}}, QuickRow{100, 4, {5, 10, 50, 100}, kFour},
                    QuickRow{499, 4, {5, 10, 50, 100}, kFour}, QuickRow{500, 4, {10, 50, 100, 500}, kFour},
                    QuickRow{503, 4, {10, 50, 100, 500}, kFour}, QuickRow{1999, 4, {10, 50, 100, 500}, kFour},
                    QuickRow{2000, 4, {50, 100, 500, 2000}, kFour},
                    QuickRow{9999, 4, {50, 100, 500, 2000}, kFour},
                    QuickRow{10000, 4, {100, 500, 2000, 10000}, kFour},
                    QuickRow{49999, 4, {100, 500, 2000, 10000}, kFour},
                    QuickRow{50000, 4, {500, 2000, 10000, 50000}, kFour},
                    QuickRow{99999, 4, {500, 2000, 10000, 50000}, kFour},
                    QuickRow{100000, 4, {2000, 10000, 50000, 100000}, kFour},
                    QuickRow{249999, 4, {2000, 10000, 50000, 100000}, kFour},
                    QuickRow{250000, 4, {10000, 50000, 100000, 250000}, kFour},
                    QuickRow{499999, 4, {10000, 50000, 100000, 250000}, kFour},
                    QuickRow{500000, 4, {50000, 100000, 250000, 500000}, kFour},
                    QuickRow{999999, 4, {50000, 100000, 250000, 500000}, kFour},
                    QuickRow{1000000, 4, {100000, 250000, 500000, 1000000}, kFour},
                    QuickRow{1.79769313486232e307, 4, {100000, 250000, 500000, 1000000}, kFour}));

struct ThemedRow {
  double bankroll;
  std::array<bool, 4> on;
  bool popup;
};

class RackThemed : public testing::TestWithParam<ThemedRow> {};

TEST_P(RackThemed, ReachedStakesAreOn) {
  const ThemedRow& row = GetParam();
  game::ThemedRack rack = game::ThemedRackOn(row.bankroll, {50, 100, 500, 1000});
  EXPECT_EQ(rack.on, row.on) << row.bankroll;
  EXPECT_EQ(rack.popup, row.popup) << row.bankroll;
}

// A stake is on when the bankroll is at least equal to it, so 500 lights the 500 chip and 499
// would not. The popup comes only when even the smallest stake is out of reach, as with 49 against
// 50.
INSTANTIATE_TEST_SUITE_P(RackBankrolls, RackThemed,
                         testing::Values(ThemedRow{300, {true, true, false, false}, false},
                                         ThemedRow{1000, {true, true, true, true}, false},
                                         ThemedRow{999, {true, true, true, false}, false},
                                         ThemedRow{500, {true, true, true, false}, false},
                                         ThemedRow{100, {true, true, false, false}, false},
                                         ThemedRow{50, {true, false, false, false}, false},
                                         ThemedRow{49, {false, false, false, false}, true}));

// dimmed counts from the largest chip down, which works only while the values rise from left to
// right. In these rows immediate is set just where nothing is dimmed.
struct DimRow {
  double freeChips;
  Values values;
  int dimmed;
  bool immediate;
};

class RackDimming : public testing::TestWithParam<DimRow> {};

TEST_P(RackDimming, LargestUnaffordableChipsDim) {
  const DimRow& row = GetParam();
  game::RackDimming dimming = game::DimmedCount(row.freeChips, row.values);
  EXPECT_EQ(dimming.dimmed, row.dimmed) << row.freeChips;
  EXPECT_EQ(dimming.immediate, row.immediate) << row.freeChips;
  for (int entry = 0; entry < 4; ++entry) {
    // Ties the count back to the chips: with 300 free and two dimmed, entries 2 and 3 (500 and
    // 1000) are dimmed, and entries 0 and 1 are not. A chip equal to the free amount stays lit.
    EXPECT_EQ(game::IsDimmed(dimming, entry), row.freeChips < row.values[static_cast<std::size_t>(entry)])
        << row.freeChips << " entry " << entry;
  }
}

INSTANTIATE_TEST_SUITE_P(
    RackFreeChips, RackDimming,
    testing::Values(DimRow{300, {50, 100, 500, 1000}, 2, false}, DimRow{1000, {50, 100, 500, 1000}, 0, true},
                    DimRow{999, {50, 100, 500, 1000}, 1, false}, DimRow{100, {50, 100, 500, 1000}, 2, false},
                    DimRow{50, {50, 100, 500, 1000}, 3, false}, DimRow{49, {50, 100, 500, 1000}, 4, false},
                    // The whole million on the bet: nothing left to take.
                    DimRow{0, {100000, 250000, 500000, 1000000}, 4, false},
                    // A three-chip rack: entry 3 is hidden and keeps an earlier, larger value.
                    DimRow{60, {5, 10, 50, 500}, 1, false}));

// Quick play offers each listed denomination except 1000 and 5000. A value that is no chip at all,
// such as 7, is refused by both checks. The sprite is named by the plain number, without grouping
// marks.
TEST(RackChips, DenominationsAndSprites) {
  EXPECT_EQ(game::kChipDenominations.front(), 5);
  EXPECT_EQ(game::kChipDenominations.back(), 1000000);
  for (std::int32_t v : game::kChipDenominations) {
    EXPECT_EQ(game::OfferedInQuickPlay(v), v != 1000 && v != 5000) << v;
  }
  EXPECT_FALSE(game::OfferedInQuickPlay(7));
  EXPECT_FALSE(game::IsChipDenomination(7));
  EXPECT_EQ(game::ChipSpritePath(250000), "Textures/chips/250000");
  EXPECT_EQ(game::ChipSpritePath(5), "Textures/chips/5");
}

}  // namespace
