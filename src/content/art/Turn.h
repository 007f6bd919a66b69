// Turning a round picture by hand, for pictures that turn every frame: the
// compositor's general transform reads and filters the whole box of a turned
// picture each time, while here only the disc is sampled, row by row, and
// the result is an upright picture laid down with a plain blend.
#pragma once

#include "engine/Image.h"

namespace content::art {

// Writes into `dst` (made the size of `src` if it is not) the disc of `src`
// inscribed in it, turned clockwise on screen by `angleDeg` about its middle.
// `smooth`: filtered between the four nearest pixels; otherwise the nearest
// pixel, for a picture moving too fast for the eye to see its edges. Pixels
// of `dst` outside the disc are left as they are (clear in a fresh picture).
void TurnDisc(const engine::Image& src, float angleDeg, bool smooth, engine::Image& dst);

}  // namespace content::art
