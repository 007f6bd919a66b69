// The engine against a literal playing-out of the round: the hole card is
// dealt first and known not to make a blackjack, every later card is drawn
// one at a time in order, and each of the player's choices is made with the
// cards then in view. No shared code with the engine beyond the table's hand
// rules, so any slip in the engine's shortcuts (sets instead of orders, the
// blackjack-free weighting) shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/strategy/PlayValues.h"
#include "game/table/rules/HandTotals.h"

namespace {

using namespace game::strategy;
using game::HandTotals;

struct Oracle {
  StrategyRules rules;
  int up = 0;

  int BlackjackRank() const { return up == kAce ? kTen : (up == kTen ? kAce : 0); }

  static HandTotals With(HandTotals hand, int rank) {
    game::AddCard(hand, ValueOfRank(rank), Value2OfRank(rank));
    return hand;
  }

  // The dealer draws card by card; payoff for a player standing on value.
  double DealerPlays(HandTotals dealer, int cards, Composition& shoe, int value) const {
    const int nextPlace = rules.dealerStandsOnSixCards ? cards + 1 : 2;
    if (game::DealerStands(dealer, nextPlace)) {
      const int d = game::IsBust(dealer) ? 99 : game::HandValue(dealer);
      return d == 99 || d < value ? 1.0 : (d > value ? -1.0 : 0.0);
    }
    const int total = shoe.Total();
    double sum = 0;
    for (int r = 1; r <= kRanks; ++r) {
      const int n = shoe.Count(r);
      if (n == 0) continue;
      shoe.Remove(r);
      sum += double(n) / total * DealerPlays(With(dealer, r), cards + 1, shoe, value);
      shoe.counts[std::size_t(r - 1)]++;
    }
    return sum;
  }

  // The hole card, given what the player has seen: any card but the blackjack one.
  template <typename F>
  double OverHole(Composition& shoe, F&& f) const {
    double weight = 0, sum = 0;
    for (int h = 1; h <= kRanks; ++h) {
      if (h == BlackjackRank() || shoe.Count(h) == 0) continue;
      const double w = shoe.Count(h);
      shoe.Remove(h);
      sum += w * f(h, shoe);
      shoe.counts[std::size_t(h - 1)]++;
      weight += w;
    }
    return sum / weight;
  }

  double Stand(int value, Composition& shoe) const {
    return OverHole(shoe, [&](int h, Composition& rest) {
      HandTotals dealer = With(With({}, up), h);
      return DealerPlays(dealer, 2, rest, value);
    });
  }

  // The next card the player draws, its chance taken over the unknown hole card.
  template <typename F>
  double Draw(Composition& shoe, F&& f) const {
    std::array<double, kRanks> chance{};
    double weight = 0;
    for (int h = 1; h <= kRanks; ++h) {
      if (h == BlackjackRank() || shoe.Count(h) == 0) continue;
      const double w = shoe.Count(h);
      weight += w;
      for (int r = 1; r <= kRanks; ++r) {
        const int n = shoe.Count(r) - (r == h ? 1 : 0);
        chance[std::size_t(r - 1)] += w * n / (shoe.Total() - 1);
      }
    }
    double sum = 0;
    for (int r = 1; r <= kRanks; ++r) {
      const double p = chance[std::size_t(r - 1)] / weight;
      if (p == 0) continue;
      shoe.Remove(r);
      sum += p * f(r, shoe);
      shoe.counts[std::size_t(r - 1)]++;
    }
    return sum;
  }

  double Best(HandTotals hand, int cards, Composition& shoe) const {
    if (game::IsBust(hand)) return -1;
    double best = Stand(game::HandValue(hand), shoe);
    if (cards < rules.playerMaxCards)
      best = std::max(
          best, Draw(shoe, [&](int r, Composition& rest) { return Best(With(hand, r), cards + 1, rest); }));
    return best;
  }

  double Hit(HandTotals hand, int cards, Composition& shoe) const {
    return Draw(shoe, [&](int r, Composition& rest) { return Best(With(hand, r), cards + 1, rest); });
  }

  double Double(HandTotals hand, Composition& shoe) const {
    return Draw(shoe, [&](int r, Composition& rest) {
      HandTotals h = With(hand, r);
      return game::IsBust(h) ? -2.0 : 2 * Stand(game::HandValue(h), rest);
    });
  }
};

Composition Shoe(std::array<int, kRanks> counts) {
  Composition c;
  c.counts = counts;
  return c;
}

struct OracleCase {
  std::vector<int> hand;
  int up;
  Composition unseen;
};

class AgainstOracle : public testing::TestWithParam<OracleCase> {};

TEST_P(AgainstOracle, StandHitAndDoubleAgree) {
  const auto& c = GetParam();
  for (bool sixCardStop : {true, false}) {
    StrategyRules rules;
    rules.dealerStandsOnSixCards = sixCardStop;
    const ExpectationEngine engine(rules);
    const Evaluation e = engine.Evaluate(FirstDecision(c.hand, c.up, c.unseen, rules));
    ASSERT_EQ(e.verdict, Verdict::Valued) << e.note;
    Oracle oracle{rules, c.up};
    HandTotals hand;
    for (int r : c.hand) hand = Oracle::With(hand, r);
    Composition shoe = c.unseen;
    EXPECT_NEAR(e[Play::Stand].value, oracle.Stand(game::HandValue(hand), shoe), 1e-12);
    EXPECT_NEAR(e[Play::Hit].value, oracle.Hit(hand, int(c.hand.size()), shoe), 1e-12);
    // Double only on a hand's first two cards.
    ASSERT_EQ(e[Play::Double].offered, c.hand.size() == 2);
    if (e[Play::Double].offered) {
      EXPECT_NEAR(e[Play::Double].value, oracle.Double(hand, shoe), 1e-12);
    }
    EXPECT_TRUE(e[Play::Stand].exact && e[Play::Hit].exact && e[Play::Double].exact);
  }
}

// Small shoes with uneven rank counts, where removal effects are large.
const Composition kRich = Shoe({2, 1, 2, 1, 2, 2, 1, 2, 1, 8});  // many tens
const Composition kPoor = Shoe({1, 3, 3, 3, 2, 2, 2, 1, 1, 3});  // many small cards
const Composition kNoTens = Shoe({2, 2, 2, 2, 2, 2, 2, 2, 2, 0});
const Composition kNoAces = Shoe({0, 2, 1, 2, 2, 1, 2, 2, 1, 6});

INSTANTIATE_TEST_SUITE_P(SmallShoes, AgainstOracle,
                         testing::Values(OracleCase{{10, 6}, 10, kRich}, OracleCase{{10, 6}, 10, kPoor},
                                         OracleCase{{5, 6}, kAce, kRich}, OracleCase{{5, 6}, kAce, kPoor},
                                         OracleCase{{kAce, 6}, 6, kPoor}, OracleCase{{kAce, 7}, 2, kRich},
                                         OracleCase{{2, 3}, 6, kPoor}, OracleCase{{9, 3}, 3, kNoTens},
                                         OracleCase{{8, 8}, 9, kNoAces}, OracleCase{{2, 2, 3}, 7, kPoor},
                                         OracleCase{{4, 5}, kAce, kNoTens}, OracleCase{{7, 6}, 10, kNoAces}));

// Standing from a full six-deck shoe, played out card by card.
TEST(ExpectationOracleTest, StandFromAFullSixDeckShoe) {
  const ExpectationEngine engine;
  for (auto [a, b, up] :
       {std::array{10, 10, 6}, std::array{10, 7, 10}, std::array{9, 7, kAce}, std::array{10, 2, 2}}) {
    Composition shoe = FullShoe(6);
    shoe.Remove(a);
    shoe.Remove(b);
    shoe.Remove(up);
    const Evaluation e = engine.Evaluate(FirstDecision({a, b}, up, shoe, engine.Rules()));
    Oracle oracle{engine.Rules(), up};
    HandTotals hand = Oracle::With(Oracle::With({}, a), b);
    EXPECT_NEAR(e[Play::Stand].value, oracle.Stand(game::HandValue(hand), shoe), 1e-12)
        << a << "," << b << " v " << up;
  }
}

}  // namespace
