/*
 * Defines a small menu scene: the shared title screen with one button that leads straight to the
 * table. The asset list names the button's plate besides the title screen's own pictures, and the
 * build step then uses that same plate.
 */
#include "content/menu/MenuPlaceholderScene.h"

#include "content/art/PlateArt.h"
#include "content/kit/Widgets.h"
#include "content/shared/Profile.h"
#include "content/shared/TitleScreen.h"
#include "game/profile/UltimateController.h"
#include "game/scenes/SceneIndex.h"

namespace content {

engine::SceneDefinition MenuSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Menu";
  def.assets = [] {
    auto paths = TitleScreenAssets();
    paths.push_back(art::ButtonPlatePath(art::ButtonPlate::Deal));
    return paths;
  };
  def.build = [](engine::World& world) {
    AddProfile(world);
    AddSceneCompanions(world, true);
    auto* canvas = BuildTitleScreen(world, 420, 10);
    // Quick play: straight to the table.
    auto* button = kit::PlateButton(world, "QuickPlayButton", canvas, {0, -420}, {560, 170},
                                    art::ButtonPlatePath(art::ButtonPlate::Deal));
    kit::WrappingCaption(world, "quickPlay", button->gameObject(), {0, 4}, {500, 120}, 60);
    engine::World* w = &world;
    button->AddListener([w] {
      // The flag is cleared before the scene is loaded, so the table does not start with a themed
      // game's setting. Without a profile the table is loaded all the same.
      if (auto* profile = game::UltimateController::Instance()) profile->isTableGame = false;
      w->LoadScene(game::kTableScene);
    });
  };
  return def;
}

}  // namespace content
