/*
 * Counts a shoe's cards by rank and maps the table's card values to those ranks.
 */
#include "game/strategy/Composition.h"

namespace game::strategy {

std::int32_t Composition::Total() const {
  std::int32_t total = 0;
  for (auto n : counts) total += n;
  return total;
}

bool Composition::Remove(int rank) {
  // Count gives 0 for a rank outside 1..10, so this test also keeps the index below in range.
  if (Count(rank) <= 0) return false;
  --counts[std::size_t(rank - 1)];
  return true;
}

Composition FullShoe(int decks) {
  Composition shoe;
  if (decks < 0) decks = 0;
  for (int rank = 1; rank <= kRanks; ++rank)
    shoe.counts[std::size_t(rank - 1)] = (rank == kTen ? 16 : 4) * decks;
  return shoe;
}

int RankOfValue(std::int32_t value) {
  if (value == 11) return kAce;
  if (value >= 2 && value <= 10) return value;
  return 0;
}

}  // namespace game::strategy
