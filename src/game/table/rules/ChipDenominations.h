// The game's chip denominations (their sprites: game/resources/ResourcePaths.h).
// Every value is a themed
// table stake; quick play's rack uses all but 1000 and 5000.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr std::array<std::int32_t, 14> kChipDenominations = {
    5, 10, 50, 100, 500, 1000, 2000, 5000, 10000, 50000, 100000, 250000, 500000, 1000000};

bool IsChipDenomination(std::int32_t value);
// Whether quick play's rack ever offers the chip.
bool OfferedInQuickPlay(std::int32_t value);

}  // namespace game
