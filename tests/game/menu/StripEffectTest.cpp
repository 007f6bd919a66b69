/*
 * Checks how the items of a sliding strip change as it moves from one to the next. StripEffectAt
 * takes the strip's x, the positions at which the items are centred and a pair of scales, and
 * gives the scale and overlay alpha of the item being left and the one being reached, or nothing
 * when x is in no interval. IsCentred then reads an alpha to tell whether that item is chosen. The
 * themed-table tests pass each table's opening position through the same two functions.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/menu/rules/StripEffect.h"
#include "game/menu/rules/ThemedTables.h"

namespace {

using game::StripEffectAt;

// Positions run from high to low, because the strip's x falls as later items are reached. In the
// scales, the centred item's comes first and the resting one's second.
constexpr std::array<float, 3> kPages{250, 0, -250};
constexpr game::StripScales kPageScales{1.4f, 1.0f};
constexpr std::array<float, 6> kTables{750, 450, 150, -150, -450, -750};
constexpr game::StripScales kTableScales{1.55f, 1.15f};

// At 125 the way from 250 to 0 is half done. The scales meet at 1.4 - 0.2 = 1.0 + 0.2 = 1.2, and
// the alphas at -0.01 + 0.354 = 0.698 - 0.354 = 0.344, too high for either to count as centred.
TEST(StripEffectTest, HalfWayBetweenTwoPagesNeitherIsChosen) {
  auto step = StripEffectAt(125, kPages, kPageScales);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->leaving, 0);
  EXPECT_EQ(step->arriving, 1);
  EXPECT_FLOAT_EQ(step->leavingScale, 1.2f);
  EXPECT_FLOAT_EQ(step->arrivingScale, 1.2f);
  EXPECT_NEAR(step->leavingAlpha, 0.344f, 1e-6f);
  EXPECT_NEAR(step->arrivingAlpha, 0.344f, 1e-6f);
  EXPECT_FALSE(game::IsCentred(step->leavingAlpha));
  EXPECT_FALSE(game::IsCentred(step->arrivingAlpha));
}

TEST(StripEffectTest, IntervalsAndTheirEdges) {
  struct Case {
    float x;
    bool some;
    int leaving;
    float t;  // expected fraction of the way to the arriving item
  };
  // Position 0 still belongs to the first interval, with the way fully travelled, and -1 starts
  // the second with 1/250 = 0.004. The outer ends, 250 and -250, give nothing.
  for (const Case& c : {Case{250, false, 0, 0}, Case{400, false, 0, 0}, Case{-250, false, 0, 0},
                        Case{-600, false, 0, 0}, Case{249, true, 0, 0.004f}, Case{0, true, 0, 1},
                        Case{-1, true, 1, 0.004f}, Case{-249.9f, true, 1, 0.9996f}}) {
    SCOPED_TRACE(c.x);
    auto step = StripEffectAt(c.x, kPages, kPageScales);
    ASSERT_EQ(bool(step), c.some);
    if (!step) continue;
    EXPECT_EQ(step->leaving, c.leaving);
    EXPECT_NEAR(step->arrivingScale, 1.0f + 0.4f * c.t, 1e-4f);
    EXPECT_NEAR(step->leavingAlpha, 0.708f * c.t - 0.01f, 1e-4f);
  }
}

TEST(StripEffectTest, TablesStripAtTheFirstTable) {
  // Two units of the 300 between tables are travelled, so the alpha is -0.01 + 0.708 * 2 / 300,
  // about -0.0053.
  auto step = StripEffectAt(748, kTables, kTableScales);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->leaving, 0);
  EXPECT_LT(step->leavingAlpha, 0.0f) << "just below zero";
  EXPECT_GT(step->leavingAlpha, -0.01f);
  EXPECT_NEAR(step->leavingScale, 1.55f - 0.4f * 2.0f / 300.0f, 1e-5f);
  // Inner boundaries past the first interval belong to no interval.
  EXPECT_FALSE(StripEffectAt(150, kTables, kTableScales));
  EXPECT_TRUE(StripEffectAt(450, kTables, kTableScales));
  // Equal boundaries count as no way travelled.
  const float same[] = {10, 10, -10};
  // The first interval has no width, so a fraction worked out here would be 0 / 0.
  EXPECT_FALSE(StripEffectAt(10, same, kPageScales));
}

TEST(ThemedTablesTest, OpeningPositionsCentreTheirTable) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    auto x = game::OpeningPositionOf(n);
    ASSERT_TRUE(x);
    // An opening position must lie inside an interval, since an exact centre such as 750 or 150
    // gives no step. The table may then be on either side of the step, so the alpha decides which
    // one to compare.
    auto step = StripEffectAt(*x, kTables, kTableScales);
    ASSERT_TRUE(step);
    const int centred = game::IsCentred(step->leavingAlpha) ? step->leaving : step->arriving;
    EXPECT_EQ(centred, n - 1);
    EXPECT_EQ(game::TableNumbered(n), &game::kThemedTables[std::size_t(n - 1)]);
  }
  for (int n : {0, 7, -1}) EXPECT_FALSE(game::OpeningPositionOf(n)) << n;
}

// Theme and table numbers are separate: theme 5 is table 6, and theme 2 is table 4. The minimum
// balance is inclusive, so 2000 may sit at the fourth table and 1999.99 may not.
TEST(ThemedTablesTest, ThemesStakesAndTheMinimum) {
  const game::ThemedTable* sixth = game::TableOfTheme(5);
  ASSERT_TRUE(sixth);
  EXPECT_EQ(sixth->tableNumber, 6);
  EXPECT_EQ(sixth->bets, (std::array<std::int32_t, 4>{100000, 250000, 500000, 1000000}));
  const game::ThemedTable* fourth = game::TableOfTheme(2);
  ASSERT_TRUE(fourth);
  EXPECT_EQ(fourth->tableNumber, 4);
  EXPECT_FALSE(game::CanSitAt(1999.99, *fourth));
  EXPECT_TRUE(game::CanSitAt(2000, *fourth));
  for (int theme : {0, 7, -3}) EXPECT_EQ(game::TableOfTheme(theme), nullptr) << theme;
}

}  // namespace
