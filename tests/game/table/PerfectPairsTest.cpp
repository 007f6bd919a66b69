#include "game/table/rules/PerfectPairs.h"

#include <gtest/gtest.h>

namespace {

using game::SideBetPair;

TEST(PerfectPairsTest, KindAndPayoutOfTheFirstTwoCards) {
  struct Case {
    int rank1;
    const char* suit1;
    int rank2;
    const char* suit2;
    std::optional<SideBetPair> pair;
    int multiplier;
  } cases[] = {
      {13, "kupa", 13, "kupa", SideBetPair::Perfect, 31},   // two identical cards from a multi-deck shoe
      {13, "kupa", 13, "karo", SideBetPair::Colored, 11},   // both red
      {1, "maça", 1, "sinek", SideBetPair::Colored, 11},    // both black
      {13, "kupa", 13, "maça", SideBetPair::Mixed, 6},      // red and black
      {13, "kupa", 12, "kupa", std::nullopt, 0},            // king and queen: splittable, but no pair
  };
  for (auto& c : cases) {
    auto pair = game::PairOf(c.rank1, c.suit1, c.rank2, c.suit2);
    EXPECT_EQ(pair, c.pair) << c.rank1 << c.suit1 << " " << c.rank2 << c.suit2;
    if (pair) {
      EXPECT_EQ(game::PairMultiplier(*pair), c.multiplier);
    }
  }
}

}  // namespace
