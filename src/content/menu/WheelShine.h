// The shine behind the wheel: soft rays of light in a ring over a faint glow,
// drawn at any turn straight from its shape. The ring's pixels are listed
// once, by their direction within a ray's period, with their distance from
// the middle; as the rays turn, only the pixels an edge of a ray passes over
// are drawn again: a tenth of the ring for the shine's half a degree a frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Image.h"

namespace content::menu {

class WheelShine {
 public:
  // A shine `size` pixels across; its middle (under the wheel) is clear.
  explicit WheelShine(int size);

  // Draws the ring into `dst` (size x size, left clear outside the ring), its
  // rays turned clockwise on screen by `angleDeg`. With `drawnAt`, `dst`
  // holds the shine drawn at that turn, and only what changes is drawn.
  // With `changed`, it is set to boxes {x0, y0, x1, y1} holding every pixel
  // written (squares of kChangeGrain pixels, runs of a row merged).
  void Draw(float angleDeg, engine::Image& dst, std::optional<float> drawnAt = {},
            std::vector<std::array<int, 4>>* changed = nullptr) const;

  static constexpr int kChangeGrain = 16;

 private:
  struct Pixel {
    std::uint32_t at;      // index in the picture
    std::uint16_t radius;  // radius index
    std::uint16_t grain;   // index of its kChangeGrain square
  };
  // Marks the squares of the pixels drawn in `marks` when given.
  void DrawPhases(int from, int to, std::uint32_t offset, engine::Image& dst,
                  std::vector<std::uint8_t>* marks) const;

  int size_;
  int grains_;  // squares of kChangeGrain pixels across
  // The ring's pixels by direction within a ray's period: those of direction
  // d are pixels_[start_[d]] .. pixels_[start_[d + 1] - 1].
  std::vector<Pixel> pixels_;
  std::vector<std::uint32_t> start_;
  // Per radius index: the glow alone, the rays over the glow, and how fast
  // a ray's coverage falls off with the direction there.
  std::vector<std::uint32_t> glow_, rays_;
  std::vector<std::int32_t> slope_;
};

}  // namespace content::menu
