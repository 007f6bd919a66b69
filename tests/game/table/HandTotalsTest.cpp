/*
 * Checks the running totals of a hand and the dealer's rule for standing. Rows list ranks, Deal
 * adds them card by card into a HandTotals, and the tests read value, bust, twenty-one, label or
 * the dealer's decision from it. A hand has two totals, soft with its first ace as 11 and hard
 * with aces as 1, and the order of the cards must not matter to either.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/table/rules/DesignCards.h"
#include "game/table/rules/HandTotals.h"

namespace {

using game::HandTotals;

// Ranks 1 (ace) to 13 (king), dealt in order; the values come from the deck's
// own card table, so the hands are made of the cards the shoe holds.
HandTotals Deal(const std::vector<int>& ranks) {
  HandTotals hand;
  for (int rank : ranks) {
    // Rank - 1 is an index into the first suit, so a repeated rank is the same card again. Rank 0
    // would give index -1: the expectation fails and the card is left out of the totals.
    auto card = game::DesignCardAt(rank - 1);
    EXPECT_TRUE(card.has_value()) << rank;
    if (card) game::AddCard(hand, card->value, card->value2);
  }
  return hand;
}

std::string Show(const std::vector<int>& ranks) {
  std::string out;
  for (int r : ranks) out += std::to_string(r) + " ";
  return out;
}

// The label shows hard/soft while the soft total of a hand with an ace is 21 or less, and one
// number otherwise. The value is the soft total in the first case, the hard one in the second.
struct HandRow {
  std::vector<int> ranks;
  int soft, hard, value;
  bool bust, twentyOne;
  const char* label;
};

class TableHand : public testing::TestWithParam<HandRow> {};

TEST_P(TableHand, TotalsValueAndLabel) {
  const HandRow& row = GetParam();
  HandTotals hand = Deal(row.ranks);
  SCOPED_TRACE(Show(row.ranks));
  EXPECT_EQ(hand.soft, row.soft);
  EXPECT_EQ(hand.hard, row.hard);
  // Only the first ace adds a different amount to each total, 11 and 1, so the gap is 10 however
  // many aces follow: three aces make 13 and 3.
  EXPECT_EQ(hand.soft - hand.hard, hand.hasAce ? 10 : 0);
  EXPECT_EQ(game::HandValue(hand), row.value);
  EXPECT_EQ(game::IsBust(hand), row.bust);
  EXPECT_EQ(game::IsTwentyOne(hand), row.twentyOne);
  EXPECT_EQ(game::HandLabel(hand), row.label);
}

INSTANTIATE_TEST_SUITE_P(
    TableHands, TableHand,
    testing::Values(HandRow{{1, 1}, 12, 2, 12, false, false, "2/12"},     // two aces
                    HandRow{{1, 13}, 21, 11, 21, false, true, "11/21"},   // blackjack
                    HandRow{{13, 1}, 21, 11, 21, false, true, "11/21"},   // ace second
                    HandRow{{1, 6}, 17, 7, 17, false, false, "7/17"},     // soft 17
                    HandRow{{1, 6, 9}, 26, 16, 16, false, false, "16"},   // soft total over 21 is dropped
                    HandRow{{1, 5, 1}, 17, 7, 17, false, false, "7/17"},  // ace after ace counts 1 in both
                    HandRow{{1, 1, 1}, 13, 3, 13, false, false, "3/13"},
                    HandRow{{1, 10}, 21, 11, 21, false, true, "11/21"},
                    HandRow{{1, 5, 5}, 21, 11, 21, false, true, "11/21"},  // soft 21 by hitting
                    HandRow{{10, 5, 6}, 21, 21, 21, false, true, "21"},    // hard 21
                    HandRow{{10, 6}, 16, 16, 16, false, false, "16"},
                    HandRow{{12, 11, 2}, 22, 22, 22, true, false, "22"},   // queen, jack and two: bust
                    HandRow{{1, 6, 9, 6}, 32, 22, 22, true, false, "22"},  // bust only once the hard total is
                    HandRow{{}, 0, 0, 0, false, false, "0"}));

// The dealer stands from 17 up, counting the soft total only while it is not over 21. Ace, five
// and jack are 26 soft, so the hard 16 decides and the dealer draws.
struct DealerTotalsRow {
  std::vector<int> ranks;
  bool stands;
};

class TableDealer : public testing::TestWithParam<DealerTotalsRow> {};

TEST_P(TableDealer, StandsOnEverySeventeen) {
  const DealerTotalsRow& row = GetParam();
  HandTotals hand = Deal(row.ranks);
  // DealerStands takes the position, counted from 1, of the card that would come next: a hand of
  // two asks about card 3.
  const int nextCardPosition = static_cast<int>(row.ranks.size()) + 1;
  EXPECT_EQ(game::DealerStands(hand, nextCardPosition), row.stands) << Show(row.ranks);
}

INSTANTIATE_TEST_SUITE_P(TableHands, TableDealer,
                         testing::Values(DealerTotalsRow{{1, 6}, true},       // soft 17 stands
                                         DealerTotalsRow{{1, 6, 10}, true},   // soft 27 is hard 17
                                         DealerTotalsRow{{1, 5, 11}, false},  // hard 16 draws
                                         DealerTotalsRow{{10, 6}, false}, DealerTotalsRow{{10, 7}, true},
                                         DealerTotalsRow{{1, 1}, false},    // 2/12 draws
                                         DealerTotalsRow{{1, 1, 5}, true},  // 7/17
                                         DealerTotalsRow{{1, 9}, true}, DealerTotalsRow{{10, 12}, true},
                                         DealerTotalsRow{{10, 12, 5}, true},  // bust stands too
                                         DealerTotalsRow{{2, 2, 2, 2, 2}, false},
                                         DealerTotalsRow{{2, 2, 2, 2, 2, 3},
                                                         true}));  // six cards: no seventh

// The total is 13 in both calls, so only the position can change the answer: a sixth card may
// still be drawn, a seventh may not.
TEST(TableDealer, SixCardsStandWhateverTheTotal) {
  HandTotals low = Deal({2, 2, 2, 2, 2, 3});
  EXPECT_FALSE(game::DealerStands(low, 6));
  EXPECT_TRUE(game::DealerStands(low, 7));
}

}  // namespace
