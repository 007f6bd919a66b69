// Casino chips, one look per denomination.
#pragma once

#include <string>

#include "engine/Image.h"
#include "game/table/rules/ChipDenominations.h"

namespace content::art {

inline constexpr int kChipSize = 160;  // square; the chip fills it edge to edge
// The denominations the art draws in their own colours: the game's.
inline constexpr const auto& kChipValues = game::kChipDenominations;

// The value as printed on a chip: "500", "1K", "250K", "1M"; "2.5K" when a
// thousand does not divide it evenly, the plain number below a thousand.
std::string ChipLabel(int value);

// Any positive value can be drawn; the table's denominations have their own
// colours, others a neutral look. A value below 1 is logged and gives an empty
// image. Drawn at game::ChipSpritePath.
engine::Image DrawChip(int value);

}  // namespace content::art
