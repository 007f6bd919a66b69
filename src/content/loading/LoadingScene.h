// The loading scene (game::kLoadingScene): the title screen with three dots,
// while the menu loads behind it.
#pragma once

#include "engine/World.h"

namespace content {

engine::SceneDefinition LoadingSceneDefinition();

}  // namespace content
