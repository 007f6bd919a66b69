// The rules the expectation engine plays by. The defaults are this table's
// own (see TableRules): the dealer peeks under an ace or a ten and stands on
// every 17, a six-card dealer hand stands whatever its total, a player hand
// takes four hits at most, double on any first two cards and after a split,
// one split of equal values, split hands go on like any hand (aces included)
// and a two-card 21 on one of them is paid as a blackjack whatever the dealer
// makes, late surrender on the first decision of an unsplit hand, blackjack
// 3 to 2, insurance 2 to 1.
#pragma once

namespace game::strategy {

struct StrategyRules {
  // A dealer hand of six cards stands below 17 too (the table's rule); off
  // only to compare with values worked out for a dealer without that stop.
  bool dealerStandsOnSixCards = true;
  int playerMaxCards = 6;  // four hits on a two-card hand
  bool lateSurrender = true;
  bool doubleAfterSplit = true;
  // After the left hand of a split busts by a hit, the right hand may only hit or stand.
  bool noDoubleAfterLeftBust = true;
  // Ace and ten-value card as the first two cards of a split hand.
  bool splitTwentyOnePaysBlackjack = true;
  double blackjackPays = 1.5;
  double insurancePays = 2.0;
};

// The rules of this game's table.
inline StrategyRules TableRules() { return StrategyRules{}; }

}  // namespace game::strategy
