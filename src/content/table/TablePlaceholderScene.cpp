/*
 * Sets up a plain table scene: a camera over a dark clear colour and one canvas whose single
 * picture, also the only listed asset, fills 1080 x 1920.
 */
#include "content/table/TablePlaceholderScene.h"

#include "content/shared/Build.h"

namespace content {

engine::SceneDefinition TableSceneDefinition() {
  engine::SceneDefinition def;
  def.name = "Table";
  def.assets = [] { return std::vector<std::string>{"Textures/Startup/Backdrop"}; };
  def.build = [](engine::World& world) {
    MakeCamera(world, engine::Color::Hex(0x06140C));
    auto* canvas = MakeCanvas(world, "Canvas");
    UiPicture(world, "Backdrop", canvas, {0, 0}, {1080, 1920}, world.resources.LoadSprite("Textures/Startup/Backdrop"));
  };
  return def;
}

}  // namespace content
