#include "content/menu/MenuPlaceholderScene.h"

#include "content/loading/LoadingScene.h"

namespace content {

engine::SceneDefinition MenuSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Menu";
  def.assets = [] { return std::vector<std::string>{"Textures/Startup/Backdrop", "Textures/Startup/Emblem"}; };
  def.build = [](engine::World& world) {
    BuildTitleScreen(world, 420, 10);
  };
  return def;
}

}  // namespace content
