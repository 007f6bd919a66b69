#pragma once

#include "engine/World.h"

namespace content {

// The loading scene (game::kLoadingScene): the start-up screen.
engine::SceneDefinition LoadingSceneDefinition();
void RegisterLoadingArt(engine::Resources& resources);
// The felt, the card fan and the gold title, with the fan and title at the given heights.
engine::GameObject* BuildTitleScreen(engine::World& world, float emblemY, float titleY);

}  // namespace content
