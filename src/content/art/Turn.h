// Turning a round picture by hand, for pictures that turn every frame: the
// compositor's general transform reads and filters the whole box of a turned
// picture each time, while here only the disc is sampled, row by row, into
// an upright picture (or a box of it, straight into the frame).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Image.h"

namespace content::art {

// Writes into `dst` (made the size of `src` if it is not) the disc of `src`
// inscribed in it, turned clockwise on screen by `angleDeg` about its middle.
// `smooth`: filtered between the four nearest pixels; otherwise the nearest
// pixel, for a picture moving too fast for the eye to see its edges. Pixels
// of `dst` outside the disc are left as they are (clear in a fresh picture).
// `opaqueWithin`: how far from its middle `src` is known to be fully opaque
// (see OpaqueRadius); `dst` then names the boxes of its turned disc that are
// (engine::Image::solidBoxes), so the compositor need not look for them.
void TurnDisc(const engine::Image& src, float angleDeg, bool smooth, engine::Image& dst,
              double opaqueWithin = 0);

// The same for the box [x0, x1) x [y0, y1) of the turned picture, written
// into `dst` (the box's top-left pixel), rows `stride` pixels apart; with
// `clearOutside`, the box's pixels outside the disc are cleared.
void TurnDiscBox(const engine::Image& src, float angleDeg, bool smooth, int x0, int y0, int x1, int y1,
                 std::uint32_t* dst, std::size_t stride, bool clearOutside);

// `src` at half its size (each pixel the mean of four), with a clear border
// of kHalfDiscBorder pixels, for TurnHalfDiscBox; empty for a picture of
// odd sizes or under 16 px, which is not halved exactly.
inline constexpr int kHalfDiscBorder = 2;
engine::Image HalfDisc(const engine::Image& src);

// As TurnDiscBox by the nearest pixel, for a w x h picture (even sizes)
// given as its HalfDisc: turned at half size, then doubled, filtered. For a
// wheel spinning too fast for the eye to see its finest detail (its rim
// moving 30 pixels a frame or more): a quarter of the samples, each of which
// costs the turn more than all else, and from a picture a core's own cache
// holds.
void TurnHalfDiscBox(const engine::Image& half, int w, int h, float angleDeg, int x0, int y0, int x1, int y1,
                     std::uint32_t* dst, std::size_t stride, bool clearOutside);

// The boxes of such a turn that are opaque at any angle.
std::vector<std::array<int, 4>> TurnedHalfDiscSolid(int w, int h, const engine::Image& half);

// The boxes of a w x h picture's turned disc that are opaque at any turn,
// when the picture is known to be opaque within `opaqueWithin` of its middle.
std::vector<std::array<int, 4>> TurnedDiscSolid(int w, int h, double opaqueWithin);

// Boxes of a w x h picture outside which its turned disc is clear.
std::vector<std::array<int, 4>> TurnedDiscShown(int w, int h);

// How far from the middle of `img` every pixel is fully opaque: the
// distance of the nearest pixel that is not (0 when the middle's is not).
double OpaqueRadius(const engine::Image& img);

}  // namespace content::art
