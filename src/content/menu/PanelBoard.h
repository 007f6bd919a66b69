// The board the statistics and settings panels stand on.
#pragma once

#include "engine/World.h"

namespace content::menu {

// The board under `panel`'s content, 940 x 1420 canvas pixels with its middle at `at`.
void AddPanelBoard(engine::World& world, engine::GameObject* panel, engine::Vec2 at);

}  // namespace content::menu
