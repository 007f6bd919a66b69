// Which rack chips the free chips (the bet not counted) can no longer pay
// for. Dimmed chips are always the largest ones, taken from entry 3 down.
#pragma once

#include <array>
#include <cstdint>

#include "game/table/rules/QuickPlayRack.h"

namespace game {

struct RackDimming {
  int dimmed = 0;          // entries 4 - dimmed .. 3 are dimmed, the others undimmed
  bool immediate = false;  // every chip is affordable: undim in the same frame, with no wait
};

// values are the entries' current values, entry 0 first, as the rack holds
// them (hidden quick-play entries keep larger values from earlier layouts).
RackDimming DimmedCount(double freeChips, const std::array<std::int32_t, kRackChips>& values);

// Whether the entry (0..3) is one of the dimmed ones.
bool IsDimmed(const RackDimming& dimming, int entry);

}  // namespace game
