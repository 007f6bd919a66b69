#include "content/loading/LoadingScene.h"

#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/shared/Profile.h"
#include "content/shared/TitleScreen.h"
#include "content/shared/VideoOverlay.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/ThreeDots.h"
#include "game/services/AnalyticsManager.h"

namespace content {

engine::SceneDefinition LoadingSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Loading";
  // Only the title shows at first: the video overlay, which comes with the
  // scene's companions, has its pictures drawn behind the first frame.
  def.assets = TitleScreenAssets;
  def.build = [](engine::World& world) {
    world.resources.DrawLater(VideoOverlayPictures());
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
