// The shoe: which design array fills it, its order before shuffling, the
// shuffle itself, and when it is due again.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

inline constexpr int kMaxDeckCount = 8;

// Shuffles items in place, every order equally likely provided draw(lo, hi)
// returns a uniform whole number in [lo, hi). Position i is swapped with one
// drawn from the positions not yet settled, i to the end; drawing from the
// whole vector instead would favour some orders over others. A draw outside
// the range asked for leaves that position where it is.
template <typename T, typename Draw>
void FisherYatesShuffle(std::vector<T>& items, Draw&& draw) {
  const int count = static_cast<int>(items.size());
  // The last position has nothing left to swap with.
  for (int i = 0; i + 1 < count; ++i) {
    const int r = draw(i, count);
    if (r < i || r >= count) {
      engine::LogError("shuffle: draw " + std::to_string(r) + " outside [" + std::to_string(i) + ", " +
                       std::to_string(count) + ")");
      continue;
    }
    if (r != i) std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(r)]);
  }
}

// The table's shuffle: Fisher-Yates, every draw from the generator given (the
// world's, so that a seeded session deals the same shoes).
template <typename T>
void ShuffleShoe(std::vector<T>& shoe, engine::Random& random) {
  FisherYatesShuffle(shoe, [&random](int lo, int hi) { return random.Range(lo, hi); });
}

// The 0-based design array that design 1..4 takes its cards from: designs 3
// and 4 are held in the fourth and the third array. Any other number is
// logged and gives the first array.
int DesignArrayForDeck(int currentDeck);

// deckCount if it can build a shoe (1 to 8 decks); otherwise logged, and 1.
int UsableDeckCount(int deckCount);

// The shoe before shuffling as indices into the 52-card design array: every
// design once per deck, deck after deck (entry i + 52 * m is design i). A
// deck count that cannot build a shoe is treated as one deck (see UsableDeckCount).
std::vector<int> ShoeOrder(int deckCount);

// Half the shoe has been dealt: index is the read position, the next entry to deal.
bool ReshuffleDue(int index, int deckCount);

}  // namespace game
