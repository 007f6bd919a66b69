// Off-screen drawing of a world into a 1080 x 1920 picture, through the same
// draw list and SDL rasterizer as the window (SDL's software renderer).
#pragma once

#include <memory>
#include <string>

#include "engine/DrawList.h"

namespace engine {

class World;

class OffscreenRenderer {
 public:
  OffscreenRenderer();
  ~OffscreenRenderer();
  // Builds and draws the world's current frame.
  void Render(World& world);
  // Writes the last drawn frame as a PNG; false (logged) on failure.
  bool WritePng(const std::string& path) const;
  const DrawList& drawList() const { return list_; }
  // The last drawn frame, 0xAARRGGBB per pixel, rows top to bottom.
  const std::uint32_t* pixels() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  DrawList list_;
};

}  // namespace engine
