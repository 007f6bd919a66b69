#include "content/menu/MenuPlaceholderScene.h"

#include "content/shared/Build.h"

namespace content {

engine::SceneDefinition MenuSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Menu";
  def.assets = [] { return std::vector<std::string>{"Textures/Startup/Backdrop", "Textures/Startup/Emblem"}; };
  def.build = [](engine::World& world) {
    MakeCamera(world, engine::Color::Hex(0x06140C));
    auto* canvas = MakeCanvas(world, "Canvas");
    auto& res = world.resources;
    UiPicture(world, "Backdrop", canvas, {0, 0}, {1080, 1920}, res.LoadSprite("Textures/Startup/Backdrop"));
    UiPicture(world, "Emblem", canvas, {0, 420}, {640, 560}, res.LoadSprite("Textures/Startup/Emblem"));
    auto* title = UiLabel(world, "Title", canvas, {0, 10}, {1000, 170}, "BLACKJACK", 128,
                          engine::Color::Hex(0xF2C66D), true);
    title->font = "DejaVu Serif";
    title->outline = true;
  };
  return def;
}

}  // namespace content
