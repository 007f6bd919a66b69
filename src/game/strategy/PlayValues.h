// The exact expected return of each play for the hand in front of the
// player, from the composition of the cards not yet seen, under the table's
// rules (StrategyRules.h).
//
// Values are in units of the hand's bet: +1 a win, -1 the bet lost, -0.5 a
// surrender; a double or a split is counted with its extra stake, so a double
// that wins is +2. They are expected returns given that the dealer has no
// blackjack (the player acts only after the dealer's peek). Hit and double
// are valued with the best play on every later card, each choice made with
// the cards then seen. Exact for the composition, except:
// - a split values the two hands one at a time, each drawing from the shoe
//   without the other hand's cards in view, and weighs in that the right hand
//   cannot double after the left hand busts by a hit;
// - when the shoe runs out before the dealer can finish, the lines that need
//   the missing cards are left out.
// Each value says whether it is exact, and Evaluation::note says why not.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/strategy/Composition.h"
#include "game/strategy/DealerOutcomes.h"
#include "game/strategy/StrategyRules.h"

namespace game::strategy {

enum class Play { Stand = 0, Hit = 1, Double = 2, Split = 3, Surrender = 4 };
inline constexpr int kPlays = 5;
// "stand", "hit"...: also the localization key of the play's action button.
const char* PlayName(Play play);

// The hand being played and what the table offers for it now.
struct Situation {
  std::vector<int> hand;   // ranks 1..10 in dealt order
  int up = 0;              // the dealer's up card, 1..10
  Composition unseen;      // every card not seen, the dealer's hole card included
  bool splitHand = false;  // the hand came from a split
  bool mayDouble = false;
  bool maySplit = false;
  bool maySurrender = false;
  // When above 0, surrender refunds as the table does (an odd half chip is
  // dropped); otherwise exactly half.
  double bet = 0;
};

// The offers of a first decision under the rules: two cards, every stake affordable.
Situation FirstDecision(std::vector<int> hand, int up, const Composition& unseen, const StrategyRules& rules,
                        bool splitHand = false);

enum class Verdict {
  Valued,      // the plays on offer are valued
  NoDecision,  // the hand is settled or plays itself (blackjack, bust, a certain dealer blackjack)
  Impossible,  // no such hand or shoe at this table
  EmptyShoe,   // no unseen card: not even the dealer's hole card
};

struct PlayValue {
  bool offered = false;
  double value = 0;
  bool exact = true;
};

struct Evaluation {
  Verdict verdict = Verdict::Impossible;
  std::string note;  // why nothing is valued, or what is approximated; empty when all is exact
  std::array<PlayValue, kPlays> plays{};
  Play best = Play::Stand;

  const PlayValue& operator[](Play play) const { return plays[std::size_t(play)]; }
  bool Exact() const;
};

// Insurance costs half the bet; its value is in units of the main bet.
struct InsuranceValue {
  bool offered = false;  // only under an ace
  double value = 0;
};

class ExpectationEngine {
 public:
  explicit ExpectationEngine(StrategyRules rules = TableRules());

  Evaluation Evaluate(const Situation& situation) const;
  InsuranceValue Insurance(int up, const Composition& unseen) const;

  const StrategyRules& Rules() const { return rules_; }
  const DealerOutcomes& Dealer() const { return dealer_; }

 private:
  StrategyRules rules_;
  DealerOutcomes dealer_;
};

}  // namespace game::strategy
