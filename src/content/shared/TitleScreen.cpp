/*
 * Registers the backdrop and emblem under their paths and builds the screen that shows them.
 * RegisterTitleArt has to run before BuildTitleScreen, which loads both sprites by path.
 */
#include "content/shared/TitleScreen.h"

#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/shared/TitleArt.h"

namespace content {

// The drawing functions themselves are handed over, not finished pictures.
void RegisterTitleArt(engine::Resources& resources) {
  resources.RegisterSprite(kStartupBackdropPath, DrawStartupBackdrop, 1.0f);
  resources.RegisterSprite(kStartupEmblemPath, DrawStartupEmblem, 1.0f);
}

std::vector<std::string> TitleScreenAssets() { return {kStartupBackdropPath, kStartupEmblemPath}; }

// The backdrop is created first so that the emblem and title lie over it; only their heights vary
// between callers.
engine::GameObject* BuildTitleScreen(engine::World& world, float emblemY, float titleY) {
  kit::MakeCamera(world, engine::Color::Hex(0x06140C));
  auto* canvas = kit::MakeCanvas(world, "Canvas");
  auto& res = world.resources;
  kit::UiPicture(world, "Backdrop", canvas, {0, 0}, {1080, 1920}, res.LoadSprite(kStartupBackdropPath));
  kit::UiPicture(world, "Emblem", canvas, {0, emblemY}, {640, 560}, res.LoadSprite(kStartupEmblemPath));
  // The game's name, the same in every language.
  auto* title =
      kit::UiLabel(world, "Title", canvas, {0, titleY}, {1000, 170}, "BLACKJACK", 128, kit::kGold, true);
  title->font = kit::kTitleFont;
  title->outline = true;
  return canvas;
}

}  // namespace content
