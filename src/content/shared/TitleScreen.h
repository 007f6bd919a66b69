// The title screen the start-up screen and the menu placeholder share: the
// felt, the card fan and the gold title over the whole screen.
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace content {

// Registers the title screen's pictures (drawn on first use).
void RegisterTitleArt(engine::Resources& resources);
// Its pictures, for making them ahead of a scene that shows it.
std::vector<std::string> TitleScreenAssets();
// Builds it with the fan and the title at the given heights (canvas pixels
// from the centre, y up), with the scene's camera; returns the canvas.
engine::GameObject* BuildTitleScreen(engine::World& world, float emblemY, float titleY);

}  // namespace content
