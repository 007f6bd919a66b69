/*
 * Builds a hand's two totals card by card, and derives its value, labels and the dealer's decision
 * from them.
 */
#include "game/table/rules/HandTotals.h"

namespace game {
namespace {

constexpr std::int32_t kBlackjack = 21;
constexpr std::int32_t kDealerStandsOn = 17;
constexpr int kDealerNoCardPosition = 7;

}  // namespace

void AddCard(HandTotals& hand, std::int32_t value, std::int32_t value2) {
  // Read before the flag is set, so the first ace itself adds 11: two aces make soft 12, hard 2.
  const bool hadAce = hand.hasAce;
  hand.soft += hadAce ? value2 : value;
  hand.hard += value2;
  if (!hadAce && value == 11) hand.hasAce = true;
}

std::int32_t HandValue(const HandTotals& hand) {
  return hand.soft <= kBlackjack && hand.soft > hand.hard ? hand.soft : hand.hard;
}

bool IsBust(const HandTotals& hand) { return hand.soft > kBlackjack && hand.hard > kBlackjack; }

std::string HandLabel(const HandTotals& hand) {
  if (hand.soft == hand.hard) return std::to_string(hand.soft);
  // The hard total comes first: a live ace and king read "11/21", and just "21" once over.
  std::string label = std::to_string(hand.hard);
  if (hand.soft <= kBlackjack) label += "/" + std::to_string(hand.soft);
  return label;
}

std::string FinalHandLabel(const HandTotals& hand) { return std::to_string(HandValue(hand)); }

std::string ScoreLabel(const HandTotals& hand, bool over) { return over ? FinalHandLabel(hand) : HandLabel(hand); }

bool IsTwentyOne(const HandTotals& hand) { return hand.soft == kBlackjack || hand.hard == kBlackjack; }

bool DealerStands(const HandTotals& hand, int nextCardPosition) {
  // The upper limit keeps a soft total past 21 from counting: ace, 5, king is soft 26 but hard 16,
  // so the dealer draws again.
  const bool softSeventeenToTwentyOne = hand.soft >= kDealerStandsOn && hand.soft <= kBlackjack;
  return softSeventeenToTwentyOne || hand.hard >= kDealerStandsOn ||
         nextCardPosition >= kDealerNoCardPosition;
}

}  // namespace game
