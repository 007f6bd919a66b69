// The look of the notice that progress cannot be kept: a dark band across
// the top of the screen, over every scene, that takes no touches.
#pragma once

#include "engine/World.h"

namespace content {

// Builds the notice under the profile's object (so it survives scene loads
// with it) and returns its component.
void AddSaveNotice(engine::World& world, engine::GameObject* profileObject);

}  // namespace content
