// Art of the title screen (the start-up screen and the menu), drawn in code.
#pragma once

#include "engine/Image.h"

namespace content {

// Portrait felt with a soft light in the middle, 1080 x 1920.
engine::Image DrawStartupBackdrop();
inline constexpr const char* kStartupBackdropPath = "Textures/Startup/Backdrop";
// Two fanned cards (an ace of spades over a jack of hearts) on a chip, 640 x 560.
engine::Image DrawStartupEmblem();
inline constexpr const char* kStartupEmblemPath = "Textures/Startup/Emblem";

}  // namespace content
