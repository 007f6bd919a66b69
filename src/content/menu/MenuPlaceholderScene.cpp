#include "content/menu/MenuPlaceholderScene.h"

#include "content/art/PlateArt.h"
#include "content/loading/LoadingArt.h"
#include "content/loading/LoadingScene.h"
#include "content/shared/Build.h"
#include "content/shared/Profile.h"
#include "game/profile/UltimateController.h"
#include "game/localization/LocalizationManager.h"
#include "game/scenes/SceneIndex.h"

namespace content {

engine::SceneDefinition MenuSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Menu";
  def.assets = [] {
    return std::vector<std::string>{kStartupBackdropPath, kStartupEmblemPath,
                                    art::ButtonPlatePath(art::ButtonPlate::Deal)};
  };
  def.build = [](engine::World& world) {
    AddProfile(world);
    AddSceneCompanions(world, true);
    auto* canvas = BuildTitleScreen(world, 420, 10);
    // Quick play: straight to the table.
    auto* button = UiObject(world, "QuickPlayButton", canvas, {0, -420}, {560, 170});
    button->AddComponent<engine::UiImage>(
        world.resources.LoadSprite(art::ButtonPlatePath(art::ButtonPlate::Deal)));
    auto* text = UiLabel(world, "Label_quickPlay", button, {0, 4}, {500, 120},
                         game::LocalizationManager::TryGetLocalizedText("quickPlay", game::TextType::NORMAL)
                             .value_or("quickPlay"),
                         60, engine::Color{1, 1, 1, 1}, true);
    text->outline = true;
    engine::World* w = &world;
    button->AddComponent<engine::Button>()->AddListener([w] {
      if (auto* profile = game::UltimateController::Instance()) profile->isTableGame = false;
      w->LoadScene(game::kTableScene);
    });
  };
  return def;
}

}  // namespace content
