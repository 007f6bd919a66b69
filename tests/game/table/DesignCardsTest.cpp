/*
 * Checks how a deck index turns into a card: thirteen cards per suit, ace to king, suit after
 * suit. Sampled indices pin the first and last cards of suits, the loops cover the whole deck, and
 * an index off either end gives an empty result and a logged error.
 */
#include <gtest/gtest.h>

#include "game/LogCapture.h"
#include "game/table/rules/DesignCards.h"

namespace {

struct CardRow {
  int index;
  int rank, value, value2;
  const char* suit;
};

class TableDesignCards : public testing::TestWithParam<CardRow> {};

TEST_P(TableDesignCards, SuitMajorAceToKing) {
  const CardRow& row = GetParam();
  auto card = game::DesignCardAt(row.index);
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->rank, row.rank);
  EXPECT_EQ(card->value, row.value);
  EXPECT_EQ(card->value2, row.value2);
  EXPECT_EQ(card->suit, row.suit);
}

// Index / 13 picks the suit and index % 13 + 1 the rank: 27 is 2 * 13 + 1, so the two of the third
// suit. An ace has 11 in value and 1 in value2; the other cards here have the same number in both.
INSTANTIATE_TEST_SUITE_P(TableCards, TableDesignCards,
                         testing::Values(CardRow{0, 1, 11, 1, "maça"}, CardRow{9, 10, 10, 10, "maça"},
                                         CardRow{10, 11, 10, 10, "maça"}, CardRow{12, 13, 10, 10, "maça"},
                                         CardRow{13, 1, 11, 1, "sinek"}, CardRow{27, 2, 2, 2, "kupa"},
                                         CardRow{38, 13, 10, 10, "kupa"}, CardRow{39, 1, 11, 1, "karo"},
                                         CardRow{51, 13, 10, 10, "karo"}));

// The side bet pairs cards by value3: a king and a queen (both worth 10) must differ.
TEST(TableDesignCards, Value3EqualExactlyForEqualRank) {
  for (int i = 0; i < game::kCardsPerDeck; ++i) {
    for (int j = 0; j < game::kCardsPerDeck; ++j) {
      auto a = game::DesignCardAt(i), b = game::DesignCardAt(j);
      ASSERT_TRUE(a && b);
      // Comparing the two answers tests both directions at once: equal ranks must share value3,
      // different ranks must not.
      EXPECT_EQ(a->value3 == b->value3, a->rank == b->rank) << i << " " << j;
    }
  }
}

TEST(TableDesignCards, EachSuitHoldsThirteenCards) {
  int perSuit[4] = {};
  for (int i = 0; i < game::kCardsPerDeck; ++i) ++perSuit[game::DesignCardAt(i)->suitIndex];
  for (int count : perSuit) EXPECT_EQ(count, 13);
}

TEST(TableDesignCards, IndexOutsideTheDeckIsLogged) {
  testsupport::LogCapture log;
  EXPECT_FALSE(game::DesignCardAt(-1).has_value());
  EXPECT_FALSE(game::DesignCardAt(52).has_value());
  EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
