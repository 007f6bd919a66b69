// Draws a frame's draw list into an opaque picture with pixman, the
// compositor under Cairo: each picture is laid over the
// frame, scaled, rotated, flipped and tinted, in one composite straight from
// its own pixels (nothing is copied per size or per angle), and an opaque
// picture drawn as it is becomes a plain row copy. Drawn again, only the
// screen tiles whose content changed are composited, each changed box on its
// own. Both backends draw with it: headless screenshots read a frame of the
// reference screen's size; the window draws at its own pixel size (the
// list's reference pixels times a scale), so each picture is resampled once,
// straight from its source, and copies the changed boxes into its surface.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

// A box of pixels: x0, y0 inclusive, x1, y1 exclusive.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool operator==(const PixelBox&) const = default;
};

class Compositor {
 public:
  // A frame of width x height pixels showing the reference screen at
  // `scale` frame pixels per reference pixel.
  Compositor(int width, int height, float scale = 1.0f);
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // Draws the list. When `incremental`, the frame still holds the last list
  // drawn and only the boxes whose content changed are drawn again; the
  // first draw, a change of background or `incremental` false draw all.
  // Returns the boxes drawn (empty when nothing changed).
  const std::vector<PixelBox>& Draw(const DrawList& list, bool incremental = true);

  // The frame, 0xFFRRGGBB per pixel, `stride()` pixels a row, top to bottom.
  const std::uint32_t* pixels() const;
  int width() const;
  int height() const;
  int stride() const;
  float scale() const;

  // Scales the given boxes of the frame into `dst` (w x h pixels of 32-bit
  // xRGB, `dstStride` pixels a row), where the frame shows at `scale` with its
  // top-left corner at (`offsetX`, `offsetY`); appends the boxes of `dst`
  // that were written to `written`.
  void ScaleInto(const std::vector<PixelBox>& boxes, std::uint32_t* dst, int w, int h, int dstStride,
                 float scale, int offsetX, int offsetY, std::vector<PixelBox>& written) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
