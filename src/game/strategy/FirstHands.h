// Every first hand a full shoe can deal, valued by the expectation engine:
// the ground for the derived basic strategy and for the game's overall
// expected return.
#pragma once

#include <vector>

#include "game/strategy/PlayValues.h"

namespace game::strategy {

struct FirstHand {
  int first = 0, second = 0;   // the player's ranks, first <= second
  int up = 0;                  // the dealer's up card
  double chance = 0;           // of this deal (either order of the player's cards)
  double dealerBlackjack = 0;  // chance the hole card makes the dealer's blackjack
  Evaluation evaluation;       // of the first decision; NoDecision for a blackjack
  InsuranceValue insurance;    // asked before the peek, so not given the dealer's lack of blackjack
};

// All 55 player pairs of ranks against all ten up cards.
std::vector<FirstHand> ValueFirstHands(const ExpectationEngine& engine, const Composition& shoe);

// The expected return of one round (units of the bet) with the best play on
// every first hand and insurance taken where it is worth it: sum over the
// hands of their chance times their best value. A blackjack is paid 3 to 2
// exactly (the table drops an odd half chip). Exact when every value is.
struct OverallReturn {
  double expected = 0;
  bool exact = true;
};
OverallReturn OverallExpectedReturn(const ExpectationEngine& engine, const std::vector<FirstHand>& hands);

}  // namespace game::strategy
