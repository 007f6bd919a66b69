/*
 * Takes each pair of player ranks against each up card, has the engine value the first decision,
 * then folds the hands into one return for a round. OverallExpectedReturn relies on the form
 * ValueFirstHands gives them: the lower rank comes first, and a hand's chance already covers both
 * card orders.
 */
#include "game/strategy/FirstHands.h"

#include <algorithm>

namespace game::strategy {

std::vector<FirstHand> ValueFirstHands(const ExpectationEngine& engine, const Composition& shoe) {
  std::vector<FirstHand> hands;
  const double total = shoe.Total();
  // Two player cards, the up card and the hole card: with fewer, no hole card could be left in
  // unseen.
  if (total < 4) return hands;
  for (int a = 1; a <= kRanks; ++a) {
    for (int b = a; b <= kRanks; ++b) {
      for (int up = 1; up <= kRanks; ++up) {
        Composition unseen = shoe;
        if (!unseen.Remove(a) || !unseen.Remove(b) || !unseen.Remove(up)) continue;
        // Dealt player, dealer, player: the chance of these three cards in either player order.
        auto deal = [&](int x, int y) {
          Composition left = shoe;
          double p = double(left.Count(x)) / total;
          left.Remove(x);
          p *= double(left.Count(up)) / (total - 1);
          left.Remove(up);
          p *= double(left.Count(y)) / (total - 2);
          return p;
        };
        FirstHand hand;
        hand.first = a;
        hand.second = b;
        hand.up = up;
        // A pair has one order, so a second term would count it twice. Ace and ten against a 5
        // from 52 cards: 4/52 * 4/51 * 16/50 = 0.00193, doubled to 0.00386.
        hand.chance = deal(a, b) + (a != b ? deal(b, a) : 0.0);
        const int blackjackRank = up == kAce ? kTen : (up == kTen ? kAce : 0);
        hand.dealerBlackjack = blackjackRank ? double(unseen.Count(blackjackRank)) / unseen.Total() : 0.0;
        hand.insurance = engine.Insurance(up, unseen);
        hand.evaluation = engine.Evaluate(FirstDecision({a, b}, up, unseen, engine.Rules()));
        hands.push_back(std::move(hand));
      }
    }
  }
  return hands;
}

OverallReturn OverallExpectedReturn(const ExpectationEngine& engine, const std::vector<FirstHand>& hands) {
  OverallReturn out;
  for (const auto& hand : hands) {
    const bool blackjack = (hand.first == kAce && hand.second == kTen);
    double value = 0;
    if (blackjack) {
      value = (1 - hand.dealerBlackjack) * engine.Rules().blackjackPays;  // a push against the dealer's
    } else if (hand.evaluation.verdict == Verdict::Valued) {
      const auto& e = hand.evaluation;
      // Play values assume no dealer blackjack, so they are weighted by its absence: chance 0.3
      // and best play 0.2 give -0.3 + 0.7 * 0.2 = -0.16.
      value = -hand.dealerBlackjack + (1 - hand.dealerBlackjack) * e[e.best].value;
      out.exact = out.exact && e[e.best].exact;
    } else {
      value = -hand.dealerBlackjack;
      out.exact = false;
    }
    // Added outside the blackjack weighting, since the insurance value already covers both hole
    // card outcomes; a negative one is declined and costs nothing.
    if (hand.insurance.offered) value += std::max(0.0, hand.insurance.value);
    out.expected += hand.chance * value;
  }
  return out;
}

}  // namespace game::strategy
