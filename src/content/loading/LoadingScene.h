// The loading scene (game::kLoadingScene): the start-up screen, and the title
// screen it shares with the menu until the main menu is built.
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace content {

engine::SceneDefinition LoadingSceneDefinition();
void RegisterLoadingArt(engine::Resources& resources);
// The pictures of the title screen, for making them ahead of its scene.
std::vector<std::string> TitleScreenAssets();
// The felt, the card fan and the gold title, with the fan and title at the
// given heights (canvas pixels from the centre, y up); returns the canvas.
engine::GameObject* BuildTitleScreen(engine::World& world, float emblemY, float titleY);

}  // namespace content
