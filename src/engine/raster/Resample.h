// Bilinear sampling of a picture through an affine map, for pictures drawn
// turned: pixman's general transform path fetches and filters each pixel
// through several generic stages (some ten nanoseconds a pixel), where a
// turn needs only the pixels inside the turned picture, four reads apiece.
#pragma once

#include "engine/Image.h"

namespace engine {

// Where a destination pixel's middle (x + 0.5, y + 0.5) falls on the
// picture: (xx·x + xy·y + x0, yx·x + yy·y + y0), in picture pixels.
struct SourceMap {
  double xx = 1, xy = 0, x0 = 0;
  double yx = 0, yy = 1, y0 = 0;
};

// Samples the first `sw` x `sh` pixels of `src` (premultiplied) into `dst`,
// filtered between the four nearest pixels (to a sixteenth of a pixel), clear beyond the picture's edge,
// as pixman's bilinear filter without repeat samples it. Pixels of `dst`
// that no part of the picture reaches are left as they are.
void SampleBilinear(const Image& src, int sw, int sh, const SourceMap& toSource, Image& dst);

}  // namespace engine
