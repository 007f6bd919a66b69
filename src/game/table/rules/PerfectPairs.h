// The Perfect Pairs side bet: which pair the player's first two cards make,
// and what it pays.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/services/AnalyticsReports.h"

namespace game {

// Same rank and suit; same rank and colour; same rank, one red and one black.
// Nothing when the ranks differ (a king and a queen are no pair here).
std::optional<SideBetPair> PairOf(std::int32_t rank1, std::string_view suit1, std::int32_t rank2,
                                  std::string_view suit2);

// What a won side bet puts on the balance per chip staked, the stake included:
// 31, 11 or 6.
int PairMultiplier(SideBetPair pair);

}  // namespace game
