/*
 * Turns a scroll position into a band and blend factor, then into a look for each thumbnail. The
 * choice is read back separately, from overlay alphas alone.
 */
#include "game/table/rules/BackgroundStrip.h"

#include <algorithm>

namespace game {

std::optional<StripBand> StripBandAt(float x) {
  // Written as negated comparisons so that NaN is turned away too.
  if (!(x <= kStripFirstBandTop) || !(x >= kStripBoundaries.back())) return std::nullopt;
  // Band i holds L <= x < U, the first one also x up to its top.
  int band = 0;
  while (band + 1 < kBackgroundThumbnails - 1 && x < kStripBoundaries[std::size_t(band + 1)]) ++band;
  const float upper = kStripBoundaries[std::size_t(band)];
  const float lower = kStripBoundaries[std::size_t(band + 1)];
  // Between the first boundary and the strip's top the quotient is negative, so the clamp holds t
  // at 0. At x = 319.78, band 1 gives t of about 0.5: both thumbnails get scale 0.775 and alpha
  // 0.344, too dark for either to count as chosen.
  const float t = std::clamp((upper - x) / (upper - lower), 0.0f, 1.0f);
  return StripBand{
      band, band + 1, t, {0.9f - 0.25f * t, 0.708f * t - 0.01f}, {0.65f + 0.25f * t, 0.698f - 0.708f * t}};
}

std::optional<std::array<ThumbLook, kBackgroundThumbnails>> StripLooksAt(float x) {
  const std::optional<StripBand> band = StripBandAt(x);
  if (!band) return std::nullopt;
  std::array<ThumbLook, kBackgroundThumbnails> looks;
  looks.fill({kThumbScaleAside, kThumbOverlayAside});
  looks[std::size_t(band->leaving)] = band->leavingLook;
  looks[std::size_t(band->arriving)] = band->arrivingLook;
  return looks;
}

std::optional<std::int32_t> ChosenBackground(std::span<const float> overlayAlphas) {
  for (std::size_t i = 0; i < overlayAlphas.size(); ++i)
    if (overlayAlphas[i] < kThumbChosenBelow) return std::int32_t(i + 1);
  return std::nullopt;
}

}  // namespace game
