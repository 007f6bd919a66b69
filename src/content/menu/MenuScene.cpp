#include "content/menu/MenuScene.h"

#include <algorithm>

#include "content/art/AvatarArt.h"
#include "content/art/PlateArt.h"
#include "content/kit/Elements.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuClips.h"
#include "content/menu/MenuParts.h"
#include "content/menu/PageFaces.h"
#include "content/menu/PanelParts.h"
#include "content/menu/SettingsPanel.h"
#include "content/menu/WheelArt.h"
#include "content/settings/BuildSettings.h"
#include "content/shared/Profile.h"
#include "engine/Log.h"
#include "game/menu/MenuController.h"
#include "game/resources/ResourcePaths.h"

namespace content {

namespace menu {

// What the menu does not show until the player asks for it: the themed
// tables' strip, the settings' card designs, the wheel of fortune and the
// panels' board. Drawn behind the menu's first frame, not before it.
std::vector<std::string> MenuLaterAssets() {
  std::vector<std::string> paths;
  for (int t = 0; t < game::MenuController::kTables; ++t) paths.push_back(TableFacePath(t));
  for (const std::string& p : DesignFacePaths()) paths.push_back(p);
  paths.emplace_back(kWheelPath);
  for (const std::string& p : PanelArtPaths()) paths.push_back(p);
  return paths;
}

std::vector<std::string> MenuSceneAssets() {
  std::vector<std::string> paths = MenuArtPaths();
  for (const std::string& p : kit::UiArtPaths()) paths.push_back(p);
  for (art::ButtonPlate p : art::kButtonPlates) paths.push_back(art::ButtonPlatePath(p));
  for (const std::string& id : art::AvatarIds()) paths.push_back(game::AvatarSpritePath(id));
  paths.push_back(game::ChipSpritePath(1000));
  for (const std::string& p : WheelArtPaths()) paths.push_back(p);
  const std::vector<std::string> later = MenuLaterAssets();
  std::erase_if(
      paths, [&](const std::string& p) { return std::find(later.begin(), later.end(), p) != later.end(); });
  return paths;
}

}  // namespace menu

engine::SceneDefinition MenuSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Menu";
  def.assets = menu::MenuSceneAssets;
  def.build = [](engine::World& world) {
    kit::RegisterUiArt(world.resources);
    menu::RegisterMenuArt(world.resources);
    world.resources.DrawLater(menu::MenuLaterAssets());
    AddProfile(world);
    AddSceneCompanions(world, true);
    // The controller comes first: it settles the table last played before
    // the tables' strip reads it.
    auto* owner = world.CreateObject("MenuController");
    auto* controller = owner->AddComponent<game::MenuController>();
    controller->storeAddress = StorePageAddress(world.app.persistentDataPath);

    kit::MakeCamera(world, engine::Color::Hex(0x04120b));
    auto* root = kit::MakeCanvas(world, "Canvas");
    kit::Picture(world, "Backdrop", root, {0, 0}, {1080, 1920}, menu::kBackdropPath);
    auto* canvas = kit::UiObject(world, "canvas", root, {0, 0}, {1080, 1920});
    kit::Animate(canvas, menu::MakeMenuCanvasController());
    controller->canvas = canvas;

    menu::BuildMenuPages(world, canvas, *controller);
    menu::BuildMenuTables(world, canvas, *controller);
    menu::BuildTopBar(world, canvas, *controller);
    menu::BuildBonusRow(world, canvas, *controller);
    // Before the popups: the main panel's popups cover the gift's buttons.
    menu::DailyGiftPieces gift;
    auto* ads = menu::BuildMenuVideos(world, root, canvas, *controller, gift);
    menu::BuildMenuPopups(world, canvas, *controller);
    menu::BindLevelUpVideo(canvas, *ads);
    menu::BuildPanelsAndExit(world, root, *controller);
    menu::BindWheelBackKey(root, gift);
    menu::BindMenuKeys(world, *controller);
    engine::LogInfo("menu scene built");
  };
  return def;
}

}  // namespace content
