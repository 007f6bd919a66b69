// Everything the game shows: its scenes (game/scenes/SceneIndex.h: loading,
// main menu, table)
// and the resources they load by path.
#pragma once

namespace engine {
class World;
}

namespace content {

// Registers the scenes and resources of the game in a world.
void RegisterContent(engine::World& world);

}  // namespace content
