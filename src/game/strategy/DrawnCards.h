// Cards drawn during a search, packed in one word as 4-bit counts per rank:
// no hand the search walks holds more than fifteen of one rank.
#pragma once

#include <cstdint>

namespace game::strategy {

using DrawnCards = std::uint64_t;
inline constexpr int kDrawnBits = 4;

inline int CountIn(DrawnCards drawn, int rank) { return int((drawn >> (kDrawnBits * (rank - 1))) & 0xF); }
inline DrawnCards Add(DrawnCards drawn, int rank) {
  return drawn + (DrawnCards(1) << (kDrawnBits * (rank - 1)));
}

}  // namespace game::strategy
