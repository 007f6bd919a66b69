// How the dealer's hand ends, exactly, for any composition of unseen cards.
//
// The chance of drawing a given set of cards depends only on the set, not on
// the order, so every way the dealer can finish from an up card is listed once
// as a set of drawn cards (hole card included) with the number of orders in
// which the table's dealer rule actually draws it. Weighing those sets for a
// composition is then one pass over a prefix tree: no search per shoe.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/strategy/Composition.h"
#include "game/strategy/StrategyRules.h"

namespace game::strategy {

// Final dealer values 0..21, then a bust.
inline constexpr int kDealerBust = 22;
inline constexpr int kDealerOutcomes = 23;

// Chances of each final dealer value, given that the dealer has no
// blackjack: they sum to P(no blackjack) = 1 - P(the hole card makes 21)
// when the shoe holds enough cards for the dealer to finish. A shortfall
// (the shoe runs out before the dealer stands) is `missing`.
struct DealerOutcome {
  std::array<double, kDealerOutcomes> chance{};
  double noBlackjack = 0;  // P(the dealer has no blackjack)
  double missing = 0;      // chance the shoe cannot finish the dealer's hand
};

class DealerOutcomes {
 public:
  explicit DealerOutcomes(const StrategyRules& rules);

  // The dealer's outcomes with up card up (1..10) drawing from unseen.
  // An up card out of range gives all zeros.
  DealerOutcome For(int up, const Composition& unseen) const;

  // Sets of drawn cards in the tree of the up card (for the benchmark's note).
  std::size_t Nodes(int up) const;

 private:
  // One set of drawn cards, in the prefix tree of its sorted ranks.
  struct Node {
    std::int32_t parent;
    std::int32_t subtreeEnd;  // one past the last node below this one
    std::uint8_t rank;        // the rank added to the parent's set
    std::uint8_t held;        // cards of that rank already in the parent's set
    std::uint8_t depth;       // cards in the set
    std::int8_t outcome;      // final value, kDealerBust, or -1 when the dealer goes on (or never gets here)
    double orders;            // orders in which the dealer draws exactly this set and stands
  };
  std::array<std::vector<Node>, kRanks> trees_;
  int maxDepth_ = 0;
};

}  // namespace game::strategy
