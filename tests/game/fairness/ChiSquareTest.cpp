#include <gtest/gtest.h>

#include <cmath>

#include "game/fairness/ChiSquare.h"

namespace {

// Published critical values (upper tails of 5% and 1%) and closed forms, over
// the range the report needs: its one-deck table has 2601 degrees of freedom.
TEST(ChiSquare, UpperTailMatchesKnownValues) {
  struct Row {
    double chiSquare, degrees, tail, tolerance;
  };
  for (Row row :
       {Row{2.0, 2.0, std::exp(-1.0), 1e-12}, Row{10.0, 2.0, std::exp(-5.0), 1e-12},
        Row{3.841459, 1.0, 0.05, 1e-6}, Row{6.634897, 1.0, 0.01, 1e-6}, Row{18.307038, 10.0, 0.05, 1e-6},
        Row{124.342113, 100.0, 0.05, 1e-6}, Row{135.806723, 100.0, 0.01, 1e-6},
        Row{1074.679449, 1000.0, 0.05, 1e-5}, Row{0.0, 5.0, 1.0, 0.0}, Row{-1.0, 5.0, 1.0, 0.0}}) {
    EXPECT_NEAR(game::ChiSquareUpperTail(row.chiSquare, row.degrees), row.tail, row.tolerance)
        << row.chiSquare << " on " << row.degrees;
  }
}

// Far in the tails, and at the mean of a large table, where the median sits
// a little below the mean.
TEST(ChiSquare, LargeTablesAndFarTails) {
  const double atMean = game::ChiSquareUpperTail(2601.0, 2601.0);
  EXPECT_GT(atMean, 0.49);
  EXPECT_LT(atMean, 0.5);
  EXPECT_LT(game::ChiSquareUpperTail(3200.0, 2601.0), 1e-9);
  EXPECT_GT(game::ChiSquareUpperTail(3200.0, 2601.0), 0.0);
  EXPECT_GT(game::ChiSquareUpperTail(2000.0, 2601.0), 1.0 - 1e-9);
  EXPECT_TRUE(std::isnan(game::ChiSquareUpperTail(3.0, 0.0)));
}

}  // namespace
