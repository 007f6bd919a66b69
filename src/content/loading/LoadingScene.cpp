#include "content/loading/LoadingScene.h"

#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/loading/LoadingArt.h"
#include "content/shared/Profile.h"
#include "game/services/AnalyticsManager.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/ThreeDots.h"

namespace content {

void RegisterLoadingArt(engine::Resources& resources) {
  resources.RegisterSprite(kStartupBackdropPath, DrawStartupBackdrop, 1.0f);
  resources.RegisterSprite(kStartupEmblemPath, DrawStartupEmblem, 1.0f);
}

std::vector<std::string> TitleScreenAssets() { return {kStartupBackdropPath, kStartupEmblemPath}; }

engine::GameObject* BuildTitleScreen(engine::World& world, float emblemY, float titleY) {
  kit::MakeCamera(world, engine::Color::Hex(0x06140C));
  auto* canvas = kit::MakeCanvas(world, "Canvas");
  auto& res = world.resources;
  kit::UiPicture(world, "Backdrop", canvas, {0, 0}, {1080, 1920}, res.LoadSprite(kStartupBackdropPath));
  kit::UiPicture(world, "Emblem", canvas, {0, emblemY}, {640, 560}, res.LoadSprite(kStartupEmblemPath));
  // The game's name, the same in every language.
  auto* title = kit::UiLabel(world, "Title", canvas, {0, titleY}, {1000, 170}, "BLACKJACK", 128, kit::kGold, true);
  title->font = kit::kTitleFont;
  title->outline = true;
  return canvas;
}

engine::SceneDefinition LoadingSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Loading";
  def.assets = TitleScreenAssets;
  def.build = [](engine::World& world) {
    AddProfile(world);
    world.CreateObject("AnalyticsManager")->AddComponent<game::AnalyticsManager>();
    AddSceneCompanions(world, false);
    auto* canvas = BuildTitleScreen(world, 180, -230);
    auto* dots = kit::UiLabel(world, "Dots", canvas, {0, -420}, {300, 120}, "", 96, kit::kGold, true);

    auto* loader = world.CreateObject("LoadScene");
    loader->AddComponent<game::LoadScene>();
    auto* three = loader->AddComponent<game::ThreeDots>();
    three->text1 = engine::Ref<engine::Text>(dots);
    three->shuffle = false;
  };
  return def;
}

}  // namespace content
