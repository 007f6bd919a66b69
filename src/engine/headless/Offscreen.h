// Off-screen drawing of a world into a 1080 x 1920 picture, through the same
// draw list and compositor as the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/DrawList.h"

namespace engine {

class World;
class Compositor;

class OffscreenRenderer {
 public:
  OffscreenRenderer();
  ~OffscreenRenderer();
  // Builds and draws the world's current frame (only what changed since the last).
  void Render(World& world);
  // Writes the last drawn frame as a PNG; false (logged) on failure.
  bool WritePng(const std::string& path) const;
  const DrawList& drawList() const { return list_; }
  // The last drawn frame, 0x..RRGGBB per pixel (the top byte means nothing),
  // rows top to bottom, `kScreenWidth` pixels a row.
  const std::uint32_t* pixels() const;

 private:
  std::unique_ptr<Compositor> compositor_;
  SceneRenderer scene_;
  DrawList list_;
};

}  // namespace engine
