// Dealer outcomes and stand values against published exact figures, and the
// table's own dealer rules (the six-card stop, every 17 stands).
#include <gtest/gtest.h>

#include "game/strategy/PlayValues.h"

namespace {

using namespace game::strategy;

// So many decks that removing a card changes nothing at six decimals.
constexpr int kEndless = 100000;

StrategyRules WithoutSixCardStop() {
  StrategyRules rules;
  rules.dealerStandsOnSixCards = false;
  return rules;
}

struct DealerRow {
  int up;
  double seventeen, bust;  // unconditioned, a blackjack counting as a 21
};

// The published infinite-deck table for a dealer standing on soft 17.
class InfiniteDeckDealer : public testing::TestWithParam<DealerRow> {};

TEST_P(InfiniteDeckDealer, MatchesThePublishedTable) {
  const auto& row = GetParam();
  const ExpectationEngine engine(WithoutSixCardStop());
  Composition shoe = FullShoe(kEndless);
  shoe.Remove(row.up);
  const DealerOutcome d = engine.Dealer().For(row.up, shoe);
  EXPECT_NEAR(d.chance[17], row.seventeen, 2e-6);
  EXPECT_NEAR(d.chance[kDealerBust], row.bust, 2e-6);
  EXPECT_EQ(d.missing, 0);
}

INSTANTIATE_TEST_SUITE_P(UpCards, InfiniteDeckDealer,
                         testing::Values(DealerRow{2, 0.139809, 0.353608}, DealerRow{3, 0.135034, 0.373875},
                                         DealerRow{4, 0.130490, 0.394468}, DealerRow{5, 0.122251, 0.416404},
                                         DealerRow{6, 0.165438, 0.423149}, DealerRow{7, 0.368566, 0.262312},
                                         DealerRow{8, 0.128567, 0.244741}, DealerRow{9, 0.119995, 0.228425},
                                         DealerRow{10, 0.111424, 0.212109},
                                         DealerRow{kAce, 0.130789, 0.115286}));

TEST(DealerAndStandTest, TwentyAgainstSixFromAFullSixDeckShoe) {
  Composition shoe = FullShoe(6);
  shoe.Remove(10);
  shoe.Remove(10);
  shoe.Remove(6);
  const ExpectationEngine open(WithoutSixCardStop());
  const ExpectationEngine table;
  const double withoutStop = open.Evaluate(FirstDecision({10, 10}, 6, shoe, open.Rules()))[Play::Stand].value;
  const double atTable = table.Evaluate(FirstDecision({10, 10}, 6, shoe, table.Rules()))[Play::Stand].value;
  EXPECT_NEAR(withoutStop, 0.702826, 1e-6);
  // A six-card dealer hand below 17 stands at this table: a sliver better for a 20.
  EXPECT_GT(atTable, withoutStop);
  EXPECT_NEAR(atTable, 0.702858, 1e-6);
  // Infinite deck: bust + 17 + 18 + 19 - 21 of the published row for a 6.
  Composition endless = FullShoe(kEndless);
  for (int r : {10, 10, 6}) endless.Remove(r);
  EXPECT_NEAR(open.Evaluate(FirstDecision({10, 10}, 6, endless, open.Rules()))[Play::Stand].value, 0.703959,
              2e-6);
}

TEST(DealerAndStandTest, PeekedBlackjackIsLeftOutOfTheDealerOutcomes) {
  const ExpectationEngine engine;
  Composition shoe = FullShoe(6);
  shoe.Remove(kAce);
  const DealerOutcome d = engine.Dealer().For(kAce, shoe);
  EXPECT_DOUBLE_EQ(d.noBlackjack, 1.0 - 96.0 / 311.0);
  double sum = 0;
  for (double p : d.chance) sum += p;
  EXPECT_NEAR(sum, d.noBlackjack, 1e-12);
}

// Only twos left: the dealer draws five of them to a twelve and, holding six cards, stands.
TEST(DealerAndStandTest, SixCardDealerHandStandsBelowSeventeen) {
  Composition twos;
  twos.counts[1] = 20;
  const ExpectationEngine table;
  const DealerOutcome d = table.Dealer().For(2, twos);
  EXPECT_DOUBLE_EQ(d.chance[12], 1.0);
  // A 13 beats it; a 12 pushes.
  Situation s = FirstDecision({10, 3}, 2, twos, table.Rules());
  EXPECT_DOUBLE_EQ(table.Evaluate(s)[Play::Stand].value, 1.0);
  s.hand = {10, 2};
  EXPECT_DOUBLE_EQ(table.Evaluate(s)[Play::Stand].value, 0.0);
  // Without the stop the dealer goes on to 18.
  const ExpectationEngine open(WithoutSixCardStop());
  EXPECT_DOUBLE_EQ(open.Dealer().For(2, twos).chance[18], 1.0);
}

TEST(DealerAndStandTest, SoftSeventeenStands) {
  Composition sixes;
  sixes.counts[5] = 10;
  const ExpectationEngine table;
  EXPECT_DOUBLE_EQ(table.Dealer().For(kAce, sixes).chance[17], 1.0);
}

TEST(DealerAndStandTest, InsuranceIsWorthItExactlyWhenAThirdOfTheUnseenCardsAreTens) {
  const ExpectationEngine engine;
  Composition shoe;
  shoe.counts[9] = 10;  // tens
  shoe.counts[4] = 20;  // fives
  const InsuranceValue even = engine.Insurance(kAce, shoe);
  EXPECT_TRUE(even.offered);
  EXPECT_NEAR(even.value, 0.0, 1e-15);
  shoe.counts[9] = 20;
  EXPECT_NEAR(engine.Insurance(kAce, shoe).value, 0.5 * (3 * 0.5 - 1), 1e-15);
  // From a full six-deck shoe after a 10,10 against the ace: 94 tens in 309 cards.
  Composition full = FullShoe(6);
  for (int r : {10, 10, kAce}) full.Remove(r);
  EXPECT_NEAR(engine.Insurance(kAce, full).value, 0.5 * (3 * 94.0 / 309.0 - 1), 1e-15);
  EXPECT_FALSE(engine.Insurance(10, full).offered);
}

TEST(DealerAndStandTest, SurrenderRefundsAsTheTableDoes) {
  const ExpectationEngine engine;
  Composition shoe = FullShoe(6);
  for (int r : {10, 6, 10}) shoe.Remove(r);
  Situation s = FirstDecision({10, 6}, 10, shoe, engine.Rules());
  EXPECT_DOUBLE_EQ(engine.Evaluate(s)[Play::Surrender].value, -0.5);
  s.bet = 5;  // 2 back of 5
  EXPECT_DOUBLE_EQ(engine.Evaluate(s)[Play::Surrender].value, -0.6);
}

}  // namespace
