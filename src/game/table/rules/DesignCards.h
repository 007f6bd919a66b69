// What each of the 52 card designs of a deck is. Every design array (and the
// art drawn for it) holds its cards in this one order, suit by suit - spades
// "maça", clubs "sinek", hearts "kupa", diamonds "karo" - and within a suit
// from ace to king: design index = suit * 13 + (rank - 1).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

inline constexpr int kCardsPerDeck = 52;
inline constexpr int kRanksPerSuit = 13;

struct DesignCard {
  int rank = 0;             // 1 ace, 2..10, 11 jack, 12 queen, 13 king
  int suitIndex = 0;        // 0 spades, 1 clubs, 2 hearts, 3 diamonds
  std::int32_t value = 0;   // ace 11, court cards 10
  std::int32_t value2 = 0;  // ace 1, otherwise as value
  std::int32_t value3 = 0;  // the rank: equal exactly for cards of equal rank
  std::string_view suit;    // "maça", "sinek", "kupa" or "karo"
};

// The card at design index 0..51; nothing (and a logged error) for any other index.
std::optional<DesignCard> DesignCardAt(int designIndex);

}  // namespace game
