// The cards not yet seen, counted by blackjack rank: what the shoe can still
// give (the dealer's hole card included, since the player has not seen it).
#pragma once

#include <array>
#include <cstdint>

namespace game::strategy {

// Ranks 1 (ace) to 10 (any ten-value card): the only distinction play needs.
inline constexpr int kRanks = 10;
inline constexpr int kAce = 1;
inline constexpr int kTen = 10;

struct Composition {
  std::array<std::int32_t, kRanks> counts{};  // counts[rank - 1]

  std::int32_t Count(int rank) const {
    return rank >= 1 && rank <= kRanks ? counts[std::size_t(rank - 1)] : 0;
  }
  std::int32_t Total() const;
  // Takes one card of rank out; false (and nothing changed) when there is none.
  bool Remove(int rank);
  bool operator==(const Composition&) const = default;
};

// A full shoe of decks decks: four of each rank per deck, sixteen tens.
Composition FullShoe(int decks);

// The rank of a card from the table's value (ace 11, court cards 10): 1..10,
// or 0 for a value no card has.
int RankOfValue(std::int32_t value);

// The blackjack value of a rank with the ace as 11 and as 1.
inline std::int32_t ValueOfRank(int rank) { return rank == kAce ? 11 : rank; }
inline std::int32_t Value2OfRank(int rank) { return rank; }

}  // namespace game::strategy
