// A picture in memory: what procedural art is drawn into and what textures are
// made from. Pixels are 32-bit ARGB in native byte order (as Cairo's ARGB32),
// premultiplied by alpha, rows packed without padding (stride = width * 4).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height, premultiplied ARGB
  // Pixels per nominal pixel: art drawn finer (or coarser) for a window of
  // another size than the reference screen shows at its nominal size.
  float detail = 1.0f;
  // Boxes its maker knows to be fully opaque, {x0, y0, x1, y1} each (x1, y1
  // exclusive): a picture drawn anew every frame (a turning wheel) spares the
  // compositor looking for its opaque middle each time. Empty: looked for.
  // Whoever changes the pixels keeps them true.
  std::vector<std::array<int, 4>> solidBoxes;
  // Boxes outside which it is known to be clear, as `solidBoxes`: a round
  // picture's corners need not be drawn. Empty: not known.
  std::vector<std::array<int, 4>> shownBoxes;
  // A picture made as it is drawn (a wheel turned anew every frame), with
  // no `pixels`: `paint` writes its pixels of the box [x0, x1) x [y0, y1),
  // rows `stride` pixels apart from `out` (the box's top-left pixel), all
  // of them. Laid as it is, it is painted straight into the frame; drawn
  // any other way, it is first painted whole.
  std::function<void(int x0, int y0, int x1, int y1, std::uint32_t* out, std::size_t stride)> paint;

  // A picture changed in place from frame to frame (a shine whose rays
  // turn): `lineage` (nonzero, from NewPictureId) names it through all its
  // sprites, `version` counts its changes, and `changed` holds boxes, as
  // `solidBoxes`, outside which it is the same as at version - 1. Each
  // sprite made of it must still have an id of its own, as caches are
  // kept by that.
  std::uint64_t lineage = 0, version = 0;
  std::vector<std::array<int, 4>> changed;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), 0u) {}
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels.data()); }
  int stride() const { return width * 4; }
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace engine
