// Casino chips, one look per denomination.
#pragma once

#include <array>
#include <string>

#include "engine/Image.h"

namespace content::art {

inline constexpr int kChipSize = 160;  // square; the chip fills it edge to edge
inline constexpr std::array<int, 14> kChipValues = {5,    10,    50,    100,    500,    1000,   2000,
                                                    5000, 10000, 50000, 100000, 250000, 500000, 1000000};

// The value as printed on a chip: "500", "1K", "250K", "1M"; "2.5K" when a
// thousand does not divide it evenly, the plain number below a thousand.
std::string ChipLabel(int value);

// Any positive value can be drawn; the table's denominations have their own
// colours, others a neutral look. A value below 1 is logged and gives an empty image.
engine::Image DrawChip(int value);

// "Textures/chips/<value>".
std::string ChipPath(int value);

}  // namespace content::art
