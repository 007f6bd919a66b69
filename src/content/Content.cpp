#include "content/Content.h"

#include <string>
#include <utility>

#include "content/art/ArtCatalog.h"
#include "content/audio/Music.h"
#include "content/kit/UiArt.h"
#include "content/loading/LoadingScene.h"
#include "content/localization/LocalizationFiles.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuScene.h"
#include "content/menu/WheelArt.h"
#include "content/shared/TitleScreen.h"
#include "content/table/PauseArt.h"
#include "content/table/TableScene.h"
#include "content/table/TableSprites.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/scenes/SceneIndex.h"

namespace content {

void RegisterContent(engine::World& world) {
  // Texts come from the game's own files; the command line may choose the language.
  game::LocalizationManager::SetTextLoader(LocalizationTextLoader());
  if (world.app.languageOverride == "tr")
    game::LocalizationManager::SetLanguageOverride(platform::SystemLanguage::Turkish);
  else if (world.app.languageOverride == "en")
    game::LocalizationManager::SetLanguageOverride(platform::SystemLanguage::English);
  RegisterTitleArt(world.resources);
  // Art is drawn on first use (or in the background by a scene load).
  for (auto& entry : art::ArtCatalog()) world.resources.RegisterSprite(entry.path, entry.draw);
  kit::RegisterUiArt(world.resources);
  menu::RegisterMenuArt(world.resources);
  menu::RegisterWheelArt(world.resources);
  table::RegisterTableResources(world.resources);
  table::RegisterPauseArt(world.resources);
  audio::RegisterMusic(world.resources);
  const std::pair<int, engine::SceneDefinition (*)()> scenes[] = {
      {game::kLoadingScene, LoadingSceneDefinition},
      {game::kMenuScene, MenuSceneDefinition},
      {game::kTableScene, TableSceneDefinition},
  };
  for (const auto& [index, define] : scenes) {
    if (world.sceneCount() != index)
      engine::LogError("scene " + std::to_string(index) + " registered at " +
                       std::to_string(world.sceneCount()));
    world.AddScene(define());
  }
}

}  // namespace content
