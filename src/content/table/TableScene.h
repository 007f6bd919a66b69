// The table scene (game::kTableScene): the blackjack table.
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace content {

engine::SceneDefinition TableSceneDefinition();

namespace table {
// Every sprite the table shows, for making them ahead of the scene.
std::vector<std::string> TableSceneAssets();
}  // namespace table

}  // namespace content
