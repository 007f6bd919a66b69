/*
 * Checks the building, shuffling and replacing of the shoe. ShoeOrder lays out card indices deck
 * after deck, FisherYatesShuffle reorders them with draws from a function the caller passes in,
 * and ReshuffleDue tells when to start afresh. Passing in the draw lets the tests use a scripted
 * one, a seeded generator or a faulty one. Deck counts and designs that cannot be used fall back
 * to a default and log an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "game/LogCapture.h"
#include "game/table/rules/Shoe.h"

namespace {

TEST(TableShoe, EachPositionDrawsFromTheUnsettledRemainder) {
  std::vector<int> items = {0, 1, 2, 3, 4};
  std::vector<std::pair<int, int>> asked;
  // Always the last position: the shoe turns into a known order.
  game::FisherYatesShuffle(items, [&](int lo, int hi) {
    asked.emplace_back(lo, hi);
    return hi - 1;
  });
  // The range is half open, [lo, hi), and lo is the position being settled. Five items need four
  // draws, as the last has no other place to go.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}}));
  // Each step swaps the position with the last one: 4 1 2 3 0, then 4 0 2 3 1, then 4 0 1 3 2,
  // then 4 0 1 2 3.
  EXPECT_EQ(items, (std::vector<int>{4, 0, 1, 2, 3}));
}

TEST(TableShoe, ShuffleKeepsEveryCard) {
  engine::Random random(7);
  std::vector<int> shoe = game::ShoeOrder(6);
  game::FisherYatesShuffle(shoe, [&](int lo, int hi) { return random.Range(lo, hi); });
  EXPECT_NE(shoe, game::ShoeOrder(6));
  std::sort(shoe.begin(), shoe.end());
  // Sorted, both shoes must be equal, which catches a card lost or doubled by a swap; six decks
  // hold each index six times.
  EXPECT_EQ(shoe, [] {
    std::vector<int> sorted = game::ShoeOrder(6);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }());
}

// Swapping with any position of the whole shoe makes 27 equally likely draw
// sequences for 3 cards, which cannot fall evenly on 6 orders (some come out
// 5/27, others 4/27, about 11% off); the uniform shuffle gives each 1/6.
TEST(TableShoe, EveryOrderOfThreeEquallyLikely) {
  engine::Random random(20240601);
  constexpr int kRounds = 60000;
  std::map<std::vector<int>, int> seen;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<int> items = {0, 1, 2};
    game::FisherYatesShuffle(items, [&](int lo, int hi) { return random.Range(lo, hi); });
    ++seen[items];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) {
    // Each order is expected 10000 times, give or take 400. The biased shuffle would give about
    // 11111 or 8889, well outside, and the fixed seed keeps the outcome the same on each run.
    EXPECT_NEAR(count, kRounds / 6, kRounds / 6 * 0.04) << order[0] << order[1] << order[2];
  }
}

TEST(TableShoe, DrawOutsideTheRangeLeavesThePosition) {
  testsupport::LogCapture log;
  std::vector<int> items = {0, 1, 2};
  // The first draw returns hi, one past the end, and the second lo - 1, a position already
  // settled. Each is refused with its own error and no swap.
  game::FisherYatesShuffle(items, [](int lo, int hi) { return lo == 0 ? hi : lo - 1; });
  EXPECT_EQ(items, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(TableShoe, DesignsThreeAndFourTakeTheFourthAndThirdArrays) {
  struct Row {
    int currentDeck, array;
    bool logged;
  };
  for (Row row : {Row{1, 0, false}, Row{2, 1, false}, Row{3, 3, false}, Row{4, 2, false}, Row{0, 0, true},
                  Row{5, 0, true}, Row{-3, 0, true}}) {
    // A new capture for each row, so that errors of earlier rows are not counted.
    testsupport::LogCapture log;
    EXPECT_EQ(game::DesignArrayForDeck(row.currentDeck), row.array) << row.currentDeck;
    EXPECT_EQ(log.Errors().size(), row.logged ? 1u : 0u) << row.currentDeck;
  }
}

TEST(TableShoe, UnshuffledShoeIsDeckAfterDeck) {
  for (int decks : {1, 2, 4, 6, 8}) {
    std::vector<int> shoe = game::ShoeOrder(decks);
    ASSERT_EQ(shoe.size(), static_cast<std::size_t>(decks * 52));
    for (std::size_t at = 0; at < shoe.size(); ++at) ASSERT_EQ(shoe[at], static_cast<int>(at % 52)) << decks;
  }
}

// Too many decks are treated like none: one deck is built and one error logged, so a count of
// 1000000 does not build a huge shoe.
TEST(TableShoe, UnusableDeckCountBuildsOneDeck) {
  for (int decks : {0, -1, 9, 1000000}) {
    testsupport::LogCapture log;
    EXPECT_EQ(game::ShoeOrder(decks).size(), 52u) << decks;
    EXPECT_EQ(log.Errors().size(), 1u) << decks;
  }
}

TEST(TableShoe, ReshuffleOnceHalfTheShoeIsDealt) {
  struct Row {
    int index, decks;
    bool due;
  };
  // Half of 8 decks is 8 * 52 / 2 = 208 cards: index 207 goes on, index 208 is due.
  for (Row row : {Row{25, 1, false}, Row{26, 1, true}, Row{43, 1, true}, Row{51, 2, false}, Row{52, 2, true},
                  Row{207, 8, false}, Row{208, 8, true}, Row{0, 6, false}}) {
    EXPECT_EQ(game::ReshuffleDue(row.index, row.decks), row.due) << row.index << " of " << row.decks;
  }
}

}  // namespace
