#include "content/loading/LoadingScene.h"

#include "content/loading/LoadingArt.h"
#include "content/shared/Build.h"
#include "content/shared/Profile.h"
#include "game/services/AnalyticsManager.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/ThreeDots.h"

namespace content {

namespace {
constexpr engine::Color kGold = engine::Color::Hex(0xF2C66D);
}

void RegisterLoadingArt(engine::Resources& resources) {
  resources.RegisterSprite(kStartupBackdropPath, DrawStartupBackdrop, 1.0f);
  resources.RegisterSprite(kStartupEmblemPath, DrawStartupEmblem, 1.0f);
}

engine::GameObject* BuildTitleScreen(engine::World& world, float emblemY, float titleY) {
  MakeCamera(world, engine::Color::Hex(0x06140C));
  auto* canvas = MakeCanvas(world, "Canvas");
  auto& res = world.resources;
  UiPicture(world, "Backdrop", canvas, {0, 0}, {1080, 1920}, res.LoadSprite(kStartupBackdropPath));
  UiPicture(world, "Emblem", canvas, {0, emblemY}, {640, 560}, res.LoadSprite(kStartupEmblemPath));
  auto* title = UiLabel(world, "Title", canvas, {0, titleY}, {1000, 170}, "BLACKJACK", 128, kGold, true);
  title->font = "DejaVu Serif";
  title->outline = true;
  return canvas;
}

engine::SceneDefinition LoadingSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Loading";
  def.assets = [] { return std::vector<std::string>{kStartupBackdropPath, kStartupEmblemPath}; };
  def.build = [](engine::World& world) {
    AddProfile(world);
    world.CreateObject("AnalyticsManager")->AddComponent<game::AnalyticsManager>();
    AddSceneCompanions(world, false);
    auto* canvas = BuildTitleScreen(world, 180, -230);
    auto* dots = UiLabel(world, "Dots", canvas, {0, -420}, {300, 120}, "", 96, kGold, true);

    auto* loader = world.CreateObject("LoadScene");
    loader->AddComponent<game::LoadScene>();
    auto* three = loader->AddComponent<game::ThreeDots>();
    three->text1 = engine::Ref<engine::Text>(dots);
    three->shuffle = false;
  };
  return def;
}

}  // namespace content
