// The options panel's strip of table backgrounds: how its thumbnails are
// sized and shaded from the strip's scroll position, and which one counts
// as chosen. Positions are the strip content's local x in canvas units; the
// strip moves left (x falls) as later thumbnails come to the middle.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace game {

inline constexpr int kBackgroundThumbnails = 6;

// The scroll positions at which thumbnails 0 to 5 stand in the middle.
inline constexpr std::array<float, kBackgroundThumbnails> kStripBoundaries = {477.24f, 372.3f, 267.26f,
                                                                              162.27f, 57.29f, -47.68f};
// The first band reaches this far beyond the first boundary.
inline constexpr float kStripFirstBandTop = 497.24f;

// A thumbnail in the middle, and one at rest beside it.
inline constexpr float kThumbScaleCentred = 0.9f;
inline constexpr float kThumbScaleAside = 0.65f;
inline constexpr float kThumbOverlayAside = 0.698f;
// A thumbnail whose overlay is clearer than this is the chosen one.
inline constexpr float kThumbChosenBelow = 0.3376f;

struct ThumbLook {
  float scale;
  float overlayAlpha;
};

// The band the position lies in: thumbnail `leaving` gives the middle up to
// `arriving` (leaving + 1) as t runs from 0 to 1.
struct StripBand {
  int leaving;
  int arriving;
  float t;
  ThumbLook leavingLook, arrivingLook;
};

// The band of position x, or nothing beyond both ends (x > 497.24 or x < -47.68).
std::optional<StripBand> StripBandAt(float x);

// The look of every thumbnail at position x: the band's two as it gives them,
// the others at rest beside the middle. Nothing beyond both ends: the
// thumbnails then keep the looks they have.
std::optional<std::array<ThumbLook, kBackgroundThumbnails>> StripLooksAt(float x);

// The background number (1 to 6) of the first thumbnail whose overlay alpha
// is below the threshold, or nothing when none is.
std::optional<std::int32_t> ChosenBackground(std::span<const float> overlayAlphas);

}  // namespace game
