#pragma once

#include "engine/World.h"

namespace content {

// Scene 0: the start-up loading screen.
engine::SceneDefinition LoadingSceneDefinition();
void RegisterLoadingArt(engine::Resources& resources);

}  // namespace content
