// The game's chip denominations and their sprites. Every value is a themed
// table stake; quick play's rack uses all but 1000 and 5000.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr std::array<std::int32_t, 14> kChipDenominations = {
    5, 10, 50, 100, 500, 1000, 2000, 5000, 10000, 50000, 100000, 250000, 500000, 1000000};

bool IsChipDenomination(std::int32_t value);
// Whether quick play's rack ever offers the chip.
bool OfferedInQuickPlay(std::int32_t value);

// "Textures/chips/" and the value in plain decimal: "Textures/chips/250000".
std::string ChipSpritePath(std::int32_t value);

}  // namespace game
