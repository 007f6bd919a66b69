// How often each card of a one-deck shoe lands at each position after a
// shuffle, and how far that table is from the even spread a fair shuffle
// gives (every card at every position 1/52 of the time).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "game/table/rules/DesignCards.h"

namespace game {

class PositionCounts {
 public:
  // One shuffled deck: order[position] is the design index (0..51) there.
  // Anything but 52 entries of 0..51 is not counted.
  void Add(const std::vector<int>& order);

  std::int64_t shuffles() const { return shuffles_; }
  std::int64_t Count(int position, int designIndex) const;

  // Pearson's chi-square against shuffles / 52 in every cell; 0 before any shuffle.
  double ChiSquare() const;
  // Rows and columns each sum to the number of shuffles: (52 - 1)^2.
  static constexpr int kDegreesOfFreedom = (kCardsPerDeck - 1) * (kCardsPerDeck - 1);
  // Each shuffle puts all 52 cards down at once, one to a position, not 52
  // independent draws: a fair shuffle's chi-square is then 52/51 times a
  // chi-square on kDegreesOfFreedom (mean 52 x 51 = 2652, not 2601). Judged
  // without this, every fair shuffle would look a little suspect.
  static constexpr double kScale = double(kCardsPerDeck) / double(kCardsPerDeck - 1);

 private:
  std::array<std::int64_t, kCardsPerDeck * kCardsPerDeck> counts_{};
  std::int64_t shuffles_ = 0;
};

// Shuffles a new one-deck shoe, in deck order, once with the table's shuffle,
// `shuffles` times, and counts each. Always from deck order: shuffled again
// in place, as the table reshuffles, an uneven shuffle would be hidden by the
// shuffles before it, and a first session's first shoe is shuffled just once.
PositionCounts CountOneDeckShuffles(std::int64_t shuffles, engine::Random& random);

}  // namespace game
