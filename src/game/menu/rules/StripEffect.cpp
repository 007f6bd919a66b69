/*
 * Finds the interval of descending boundaries that holds x and blends both neighbouring items'
 * scale and alpha linearly across it.
 */
#include "game/menu/rules/StripEffect.h"

#include <algorithm>
#include <cstddef>

namespace game {

std::optional<StripStep> StripEffectAt(float x, std::span<const float> boundaries, StripScales scales) {
  for (std::size_t k = 0; k + 1 < boundaries.size(); ++k) {
    const float hi = boundaries[k], lo = boundaries[k + 1];
    const bool inside = k == 0 ? (hi > x && x >= lo) : (hi > x && x > lo);
    if (!inside) continue;
    // Between boundaries 300 and 0, x = 75 gives t = 0.75, a leaving alpha of 0.521 and an
    // arriving one of 0.167.
    float t = hi == lo ? 0.0f : std::clamp((x - hi) / (lo - hi), 0.0f, 1.0f);
    const float spread = scales.large - scales.small;
    return StripStep{int(k),
                     int(k + 1),
                     scales.large - spread * t,
                     0.708f * t - 0.01f,
                     scales.small + spread * t,
                     0.698f - 0.708f * t};
  }
  return std::nullopt;
}

}  // namespace game
