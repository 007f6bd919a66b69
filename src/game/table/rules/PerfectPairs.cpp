/*
 * Grades two cards as a pair by rank, then suit, then colour, and gives the multiplier for each
 * grade.
 */
#include "game/table/rules/PerfectPairs.h"

namespace game {

namespace {
// Any suit string other than these two counts as black.
bool IsRed(std::string_view suit) { return suit == "kupa" || suit == "karo"; }
}  // namespace

std::optional<SideBetPair> PairOf(std::int32_t rank1, std::string_view suit1, std::int32_t rank2,
                                  std::string_view suit2) {
  if (rank1 != rank2) return std::nullopt;
  // Tested before colour, because equal suits also have equal colours.
  if (suit1 == suit2) return SideBetPair::Perfect;
  if (IsRed(suit1) == IsRed(suit2)) return SideBetPair::Colored;
  return SideBetPair::Mixed;
}

int PairMultiplier(SideBetPair pair) {
  switch (pair) {
    case SideBetPair::Perfect:
      return 31;
    case SideBetPair::Colored:
      return 11;
    case SideBetPair::Mixed:
      return 6;
  }
  return 0;
}

}  // namespace game
