/*
 * Tallies which card lands where over many shuffles and measures how uneven the table is.
 * CountOneDeckShuffles feeds shuffled decks to Add, and ChiSquare reads the totals at any time.
 */
#include "game/fairness/PositionCounts.h"

#include "game/table/rules/Shoe.h"

namespace game {

void PositionCounts::Add(const std::vector<int>& order) {
  if (order.size() != static_cast<std::size_t>(kCardsPerDeck)) return;
  // The whole deck is checked before anything is counted, so a rejected one leaves no partial row
  // behind.
  for (int design : order) {
    if (design < 0 || design >= kCardsPerDeck) return;
  }
  // Each position owns 52 cells in a row: design 5 at position 2 is cell 2 x 52 + 5 = 109.
  for (int position = 0; position < kCardsPerDeck; ++position)
    ++counts_[static_cast<std::size_t>(position * kCardsPerDeck + order[static_cast<std::size_t>(position)])];
  ++shuffles_;
}

std::int64_t PositionCounts::Count(int position, int designIndex) const {
  if (position < 0 || position >= kCardsPerDeck || designIndex < 0 || designIndex >= kCardsPerDeck) return 0;
  return counts_[static_cast<std::size_t>(position * kCardsPerDeck + designIndex)];
}

double PositionCounts::ChiSquare() const {
  if (shuffles_ == 0) return 0.0;
  const double expected = static_cast<double>(shuffles_) / kCardsPerDeck;
  double sum = 0.0;
  for (std::int64_t observed : counts_) {
    const double off = static_cast<double>(observed) - expected;
    sum += off * off;
  }
  // The expected count is the same in every cell, so one division at the end is enough. After 5200
  // shuffles it is 100, and a cell holding 110 adds 100 / 100 = 1.
  return sum / expected;
}

PositionCounts CountOneDeckShuffles(std::int64_t shuffles, engine::Random& random) {
  PositionCounts counts;
  const std::vector<int> deckOrder = ShoeOrder(1);
  std::vector<int> shoe;
  for (std::int64_t i = 0; i < shuffles; ++i) {
    shoe = deckOrder;
    ShuffleShoe(shoe, random);
    counts.Add(shoe);
  }
  return counts;
}

}  // namespace game
