// Scene 1, the main menu.
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace content {

engine::SceneDefinition MenuSceneDefinition();

namespace menu {
// The pictures made ahead of the menu.
std::vector<std::string> MenuSceneAssets();
}  // namespace menu

}  // namespace content
