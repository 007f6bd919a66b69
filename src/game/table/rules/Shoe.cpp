/*
 * Maps a design number to its array, lists the unshuffled card indices and tests for the half-shoe
 * mark; unusable design and deck numbers are logged and replaced.
 */
#include "game/table/rules/Shoe.h"

#include "game/table/rules/DesignCards.h"

namespace game {

int DesignArrayForDeck(int currentDeck) {
  switch (currentDeck) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 3;
    case 4:
      return 2;
    default:
      engine::LogError("unknown card design " + std::to_string(currentDeck) + ", dealing design 1");
      return 0;
  }
}

int UsableDeckCount(int deckCount) {
  if (deckCount >= 1 && deckCount <= kMaxDeckCount) return deckCount;
  engine::LogError("unusable deck count " + std::to_string(deckCount) + ", building a one-deck shoe");
  return 1;
}

std::vector<int> ShoeOrder(int deckCount) {
  const int decks = UsableDeckCount(deckCount);
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(decks * kCardsPerDeck));
  for (int m = 0; m < decks; ++m) {
    for (int i = 0; i < kCardsPerDeck; ++i) order.push_back(i);
  }
  return order;
}

// The product is taken in 64 bits so that a large deck count cannot overflow it. Six decks come
// due at index 6 * 26 = 156.
bool ReshuffleDue(int index, int deckCount) {
  return static_cast<long long>(index) >= static_cast<long long>(deckCount) * (kCardsPerDeck / 2);
}

}  // namespace game
