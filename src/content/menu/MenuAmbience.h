// Decoration that makes the menu feel alive: a warm halo pulsing around the
// lit light under each strip. Small, so a frame that changes it redraws a
// few tiles (the wheel button's turning shine is the daily gift's).
#pragma once

#include "engine/World.h"

namespace content::menu {

inline constexpr const char* kLampHaloPath = "Textures/Menu/LampHalo";  // 128 x 128

// The halo over `lamp` (a lit light, 56 px), pulsing; it takes no touch.
void AddLampHalo(engine::World& world, engine::GameObject* lamp);

}  // namespace content::menu
