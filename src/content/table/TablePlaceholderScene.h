#pragma once

#include "engine/World.h"

namespace content {

// Scene 2 until the table is built.
engine::SceneDefinition TableSceneDefinition();

}  // namespace content
