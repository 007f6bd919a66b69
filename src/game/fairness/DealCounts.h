// Rounds dealt from a shoe exactly as the table deals them, and what the
// first four cards of each made: the Perfect Pairs kind of the player's two
// cards, and the hole card under an ace up card.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Random.h"
#include "game/services/AnalyticsReports.h"

namespace game {

struct DealCounts {
  int decks = 0;
  std::int64_t rounds = 0;
  std::array<std::int64_t, 3> pairs{};  // by SideBetPair: perfect, coloured, mixed
  std::int64_t aceUpCards = 0;          // rounds whose dealer up card is an ace
  std::int64_t tensUnderAnAce = 0;      // ... and whose hole card counts 10
  // Perfect Pairs credit summed over the rounds, per chip staked each round
  // (31, 11, 6 or 0), and the sum of its squares for the spread.
  double sideBetCredited = 0.0;
  double sideBetCreditedSquares = 0.0;

  std::int64_t Pairs(SideBetPair kind) const { return pairs[static_cast<std::size_t>(kind)]; }
};

// Builds a deckCount shoe, shuffles it as a new table does (twice), then
// deals `rounds` rounds: the player's card, the dealer's up card, the
// player's second card and the hole card, in that order from the read
// position, as CardDeal does (the order that the table tests' stacked shoes
// pin). Every round stands on its first four cards, so where the shoe is read
// never hangs on what was dealt; after each round the shoe is reshuffled in
// place once half of it is gone, as the table's clean-up does.
DealCounts DealRounds(int deckCount, std::int64_t rounds, engine::Random& random);

// The exact chance of each pair kind among the first two cards of a fair
// deckCount shoe: same rank and suit (deckCount - 1 of the 52 deckCount - 1
// cards left), same colour, other suit (deckCount), other colour (2 deckCount).
double ExactPairChance(int deckCount, SideBetPair kind);
// The exact chance that the hole card counts 10 when the up card is an ace:
// 16 deckCount tens among 52 deckCount - 1 cards.
double ExactTenUnderAnAceChance(int deckCount);
// What a chip on the side bet returns on average, the stake included.
double ExactSideBetReturn(int deckCount);

}  // namespace game
