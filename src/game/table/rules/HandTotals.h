// The two running totals every hand keeps, and what follows from them: the
// hand's value, whether it is bust, its score label, and the dealer's rule.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// soft counts the hand's first ace as 11 (every later ace as 1), hard counts
// every ace as 1; soft - hard is 10 exactly when hasAce is set.
struct HandTotals {
  std::int32_t soft = 0, hard = 0;
  bool hasAce = false;
  friend bool operator==(const HandTotals&, const HandTotals&) = default;
};

// Adds one card: value counts an ace as 11, value2 as 1 (equal for any other
// card). Only the hand's first ace is counted as 11 in the soft total.
void AddCard(HandTotals& hand, std::int32_t value, std::int32_t value2);

// The soft total while it is the better one and not over 21, else the hard total.
std::int32_t HandValue(const HandTotals& hand);

// Over 21 whichever way the aces count.
bool IsBust(const HandTotals& hand);

// The score label: "17" when both totals agree, "7/17" while the soft total
// is still under 22, and only the hard total ("16") once it is not.
std::string HandLabel(const HandTotals& hand);

// The label of a hand that is over: its one final total ("17", "21", "26").
std::string FinalHandLabel(const HandTotals& hand);
// While a hand is live its label shows a soft total both ways; once it is over, its final total.
std::string ScoreLabel(const HandTotals& hand, bool over);

// What a score label shows: the hand's totals and whether it is over.
struct Score {
  HandTotals hand;
  bool over = false;
  bool operator==(const Score&) const = default;
};

// Either total is 21 (a two-card hand that is a blackjack).
bool IsTwentyOne(const HandTotals& hand);

// Whether the dealer stops drawing. nextCardPosition is the 1-based place the
// next card would take in the dealer's hand; the seventh place is never dealt,
// so a six-card hand stands whatever its total. Every 17 stands, a soft one too.
bool DealerStands(const HandTotals& hand, int nextCardPosition);

}  // namespace game
