/*
 * Assembles finished interface pieces from the bare elements: each builder creates an object, then
 * sets the flags that give it its role. Whether a picture takes touches depends on the route:
 * Picture turns them off, while the dim and the buttons leave them as the image component has
 * them. Captions look their text up once, when they are built.
 */
#include "content/kit/Widgets.h"

#include "content/kit/Elements.h"
#include "content/kit/Texts.h"

namespace content::kit {

engine::UiImage* Picture(engine::World& world, const std::string& name, engine::GameObject* parent,
                         engine::Vec2 pos, engine::Vec2 size, const std::string& sprite,
                         engine::Color color) {
  auto* img = UiPicture(world, name, parent, pos, size, world.resources.LoadSprite(sprite), color);
  img->raycastTarget = false;
  return img;
}

// The object's name comes from the key, so two captions of the same key under one parent share a
// name.
engine::Text* Caption(engine::World& world, const std::string& key, engine::GameObject* parent,
                      engine::Vec2 pos, engine::Vec2 size, float fontSize, engine::Color color, bool bold) {
  auto* t = UiLabel(world, "Label_" + key, parent, pos, size, Say(key), fontSize, color, bold);
  t->outline = true;
  t->bestFit = true;
  // A caption of 52 pixels may shrink to 26. Wrapping is off so that a long text is fitted by
  // shrinking and not by a second line.
  t->minSize = fontSize * 0.5f;
  t->wrap = false;
  return t;
}

engine::Text* WrappingCaption(engine::World& world, const std::string& key, engine::GameObject* parent,
                              engine::Vec2 pos, engine::Vec2 size, float fontSize, engine::Color color,
                              bool bold) {
  auto* t = UiLabel(world, "Label_" + key, parent, pos, size, Say(key), fontSize, color, bold);
  t->outline = true;
  return t;
}

engine::Text* TitleCaption(engine::World& world, const std::string& key, engine::GameObject* parent,
                           engine::Vec2 pos, engine::Vec2 size, float fontSize, engine::Color color) {
  // Bold is left at Caption's default, so titles come out bold; only the font is replaced
  // afterwards.
  auto* t = Caption(world, key, parent, pos, size, fontSize, color);
  t->font = kTitleFont;
  return t;
}

engine::Text* ValueText(engine::World& world, const std::string& name, engine::GameObject* parent,
                        engine::Vec2 pos, engine::Vec2 size, float fontSize, const std::string& text,
                        engine::Color color) {
  auto* t = UiLabel(world, name, parent, pos, size, text, fontSize, color, true);
  t->outline = true;
  t->wrap = false;
  return t;
}

ValuePlate MakeValuePlate(engine::World& world, engine::GameObject* parent, const ValuePlateLayout& layout) {
  auto* p = Picture(world, layout.name, parent, layout.plate.at, layout.plate.size, layout.sprite)->gameObject();
  return {
      p, ValueText(world, layout.valueName, p, layout.value.at, layout.value.size, layout.fontSize, "0", layout.color)};
}

engine::Button* PlateButton(engine::World& world, const std::string& name, engine::GameObject* parent,
                            engine::Vec2 pos, engine::Vec2 size, const std::string& plate) {
  auto* o = UiObject(world, name, parent, pos, size);
  // The image is added directly because Picture would turn off its touches, and the button needs
  // them to be tapped.
  o->AddComponent<engine::UiImage>(world.resources.LoadSprite(plate));
  return o->AddComponent<engine::Button>();
}

engine::GameObject* FullScreenDim(engine::World& world, engine::GameObject* parent) {
  // Built with UiPicture and not Picture, since a dim that let touches through would leave the
  // screen behind a popup live.
  return UiPicture(world, "Dim", parent, {0, 0}, {1080, 1920}, world.resources.LoadSprite(kDimPath))
      ->gameObject();
}

engine::Animator* Animate(engine::GameObject* object,
                          std::shared_ptr<engine::AnimatorController> controller) {
  auto* a = object->AddComponent<engine::Animator>();
  // The pointer is shared, so one controller can be handed to several objects.
  a->controller = std::move(controller);
  return a;
}

}  // namespace content::kit
