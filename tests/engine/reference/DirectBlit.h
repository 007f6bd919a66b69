// Drawing straight into the pixels of an off-screen surface, for the plain
// cases that SDL's software renderer handles slowly: an unrotated picture
// at its own size, tinted or not, a turned picture, and flat rectangles.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

// Opaque ARGB8888 pixels, `pitch` pixels a row.
struct PixelTarget {
  std::uint32_t* pixels;
  int width, height, pitch;
};

struct PixelRect {
  int x, y, w, h;
};

// Premultiplied ARGB `src` (w x h, `stride` pixels a row) tinted by `tint`
// (each channel and alpha multiply, as a colour mod does), laid over an
// opaque surface with its top-left corner at (x, y), inside `clip`.
void BlendOver(const PixelTarget& target, const std::uint32_t* src, int w, int h, int stride, int x, int y, Color tint,
               const PixelRect& clip);

// Premultiplied ARGB `src` (w x h, `stride` pixels a row) drawn as a quad of
// dw x dh pixels centred on (cx, cy), turned `angleDeg` clockwise on screen,
// sampled bilinearly and tinted as BlendOver tints, inside `clip`. The
// source's outermost pixel ring is not sampled: pictures that turn have a
// transparent edge.
void BlendRotated(const PixelTarget& target, const std::uint32_t* src, int w, int h, int stride, float cx,
                  float cy, float dw, float dh, float angleDeg, Color tint, const PixelRect& clip);

// A flat rectangle of `color` (straight alpha) over the surface, inside `clip`.
void FillOver(const PixelTarget& target, Color color, const PixelRect& rect, const PixelRect& clip);

}  // namespace engine
