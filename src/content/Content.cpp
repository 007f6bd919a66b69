#include "content/Content.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "content/art/ArtCatalog.h"
#include "content/audio/Music.h"
#include "content/kit/UiArt.h"
#include "content/loading/LoadingScene.h"
#include "content/localization/LocalizationFiles.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuScene.h"
#include "content/menu/PanelParts.h"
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
namespace {

// The art drawn is kept for later runs of this same program file in the
// user's cache folder, or in the folder BLACKJACK_PICTURE_CACHE names (the
// test suite's: each of its hundreds of worlds would draw the same art
// again): the next start reads its pictures instead of drawing them. A
// rebuilt program gets a folder of its own, so no run ever shows art of
// another build; a kept picture cut short or damaged is drawn again.
void KeepPictures(engine::World& world) {
  const char* asked = std::getenv("BLACKJACK_PICTURE_CACHE");
  const std::string folder = asked && *asked                  ? std::string(asked)
                             : world.app.cachePath.empty() ? std::string()
                                                            : world.app.cachePath + "/pictures";
  struct stat exe {};
  if (folder.empty() || ::stat("/proc/self/exe", &exe) != 0) return;
  std::error_code ec;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string() + "-";
  const std::filesystem::path root(folder);
  const std::filesystem::path mine =
      root / (program + std::to_string(exe.st_size) + "-" + std::to_string(exe.st_mtim.tv_sec) + "." +
              std::to_string(exe.st_mtim.tv_nsec));
  if (!std::filesystem::exists(mine, ec)) {
    // The first run of a new build clears what older builds of it kept.
    for (const auto& e : std::filesystem::directory_iterator(root, ec))
      if (e.path().filename().string().rfind(program, 0) == 0) std::filesystem::remove_all(e.path(), ec);
  }
  world.resources.UsePictureFolder(mine);
}

}  // namespace

void RegisterContent(engine::World& world) {
  KeepPictures(world);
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
  menu::RegisterPanelArt(world.resources);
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
