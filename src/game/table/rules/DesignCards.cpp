/*
 * Splits a design index into suit and rank by division and remainder, then derives the card's
 * blackjack values from the rank.
 */
#include "game/table/rules/DesignCards.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Log.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> kSuits = {"maça", "sinek", "kupa", "karo"};

}  // namespace

std::optional<DesignCard> DesignCardAt(int designIndex) {
  if (designIndex < 0 || designIndex >= kCardsPerDeck) {
    engine::LogError("card design index out of range: " + std::to_string(designIndex));
    return std::nullopt;
  }
  DesignCard card;
  // Index 25 gives rank 12 + 1 = 13 and suit 1: the king of clubs, worth 10.
  card.rank = designIndex % kRanksPerSuit + 1;
  card.suitIndex = designIndex / kRanksPerSuit;
  card.value = card.rank == 1 ? 11 : std::min(card.rank, 10);
  card.value2 = card.rank == 1 ? 1 : card.value;
  card.value3 = card.rank;
  card.suit = kSuits[static_cast<std::size_t>(card.suitIndex)];
  return card;
}

}  // namespace game
