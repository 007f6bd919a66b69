// The settings and statistics panels on their own, for tests and pictures
// while they are seen without the main menu: a scene with a plain main panel
// and both panels in shells like the menu's (backdrop, title, board, back
// button), each opened by a button of the main panel, and the screen's
// back-key stack. The scene is not one of the game's own.
#pragma once

#include "engine/World.h"

namespace content::menu {

engine::SceneDefinition PanelsPreviewSceneDefinition();

}  // namespace content::menu
