#pragma once

#include "engine/World.h"

namespace content {

// The menu scene (game::kMenuScene) until the main menu is built: the game's title over the felt.
engine::SceneDefinition MenuSceneDefinition();

}  // namespace content
