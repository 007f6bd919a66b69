// Art of the start-up screen, drawn in code.
#pragma once

#include "engine/Image.h"

namespace content {

// Portrait felt with a soft light in the middle, 1080 x 1920.
engine::Image DrawStartupBackdrop();
// Two fanned cards (an ace of spades over a jack of hearts) on a chip.
engine::Image DrawStartupEmblem();

}  // namespace content
