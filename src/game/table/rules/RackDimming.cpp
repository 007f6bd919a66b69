#include "game/table/rules/RackDimming.h"

namespace game {

RackDimming DimmedCount(double freeChips, const std::array<std::int32_t, kRackChips>& values) {
  if (freeChips >= values[3]) return RackDimming{0, true};
  // The highest entry still affordable decides; the ones above it are dimmed.
  for (int entry = kRackChips - 2; entry >= 0; --entry) {
    if (freeChips >= values[static_cast<std::size_t>(entry)])
      return RackDimming{kRackChips - 1 - entry, false};
  }
  return RackDimming{kRackChips, false};
}

bool IsDimmed(const RackDimming& dimming, int entry) { return entry >= kRackChips - dimming.dimmed; }

}  // namespace game
