#include "content/Content.h"

#include "content/art/ArtCatalog.h"

#include "content/loading/LoadingScene.h"
#include "content/menu/MenuPlaceholderScene.h"
#include "content/table/TablePlaceholderScene.h"
#include "engine/World.h"

namespace content {

void RegisterContent(engine::World& world) {
  RegisterLoadingArt(world.resources);
  // Art is drawn on first use (or in the background by a scene load).
  for (auto& entry : art::ArtCatalog()) world.resources.RegisterSprite(entry.path, entry.draw);
  world.AddScene(LoadingSceneDefinition());  // 0
  world.AddScene(MenuSceneDefinition());     // 1
  world.AddScene(TableSceneDefinition());    // 2
}

}  // namespace content
