#pragma once

#include "engine/World.h"

namespace content {

// Scene 1 until the main menu is built: the game's title over the felt.
engine::SceneDefinition MenuSceneDefinition();

}  // namespace content
