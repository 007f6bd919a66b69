#include "content/Content.h"

#include "content/loading/LoadingScene.h"
#include "content/menu/MenuPlaceholderScene.h"
#include "content/table/TablePlaceholderScene.h"
#include "engine/World.h"

namespace content {

void RegisterContent(engine::World& world) {
  RegisterLoadingArt(world.resources);
  world.AddScene(LoadingSceneDefinition());  // 0
  world.AddScene(MenuSceneDefinition());     // 1
  world.AddScene(TableSceneDefinition());    // 2
}

}  // namespace content
