// The game's icon: an ace of spades and a chip on green felt, drawn as
// vectors so one drawing gives the desktop's PNG sizes, its scalable SVG and
// the window's icon.
#pragma once

#include "engine/Image.h"

// Cairo's context, declared as cairo.h does, so that the app can ask for the
// icon's picture without Cairo's headers.
typedef struct _cairo cairo_t;

namespace content::art {

// Paints the icon into the square (0, 0)-(size, size) of `cr`.
void PaintGameIcon(cairo_t* cr, double size);

// The icon as a picture of size × size pixels.
engine::Image DrawGameIcon(int size);

}  // namespace content::art
