// The scale-and-fade treatment of a paged strip's items. The strip's content
// is dragged horizontally; each item is centred at one content position (its
// boundary, largest first). Between two neighbouring boundaries the item
// being left shrinks and darkens while the one arriving grows and clears.
// Everything is worked in 32-bit floats, as the positions and scales are.
#pragma once

#include <optional>
#include <span>

namespace game {

// An item whose overlay is clearer than this is centred: it is the strip's choice.
inline constexpr float kCentredAlpha = 0.3376f;
inline bool IsCentred(float overlayAlpha) { return overlayAlpha < kCentredAlpha; }

struct StripScales {
  float large;  // the centred item
  float small;  // every other item
};

// What the effect writes at one position: only the two items around it.
struct StripStep {
  int leaving;   // item k - 1, whose boundary is the larger of the two
  int arriving;  // item k
  float leavingScale, leavingAlpha;
  float arrivingScale, arrivingAlpha;
};

// The step at content position x over `boundaries` (descending). The first
// interval takes its lower boundary (b1 > x >= b2), every later one is open
// (bk > x > bk+1). Nothing when x lies in no interval: at or beyond the
// first boundary, at or beyond the last, or exactly on an inner one past b2.
std::optional<StripStep> StripEffectAt(float x, std::span<const float> boundaries, StripScales scales);

}  // namespace game
