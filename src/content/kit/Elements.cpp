/*
 * Creates bare objects in the world and attaches the one or two components each needs. UiObject
 * places and sizes an element under its parent; UiPicture and UiLabel build on it and return the
 * component they add, while the other builders return the object.
 */
#include "content/kit/Elements.h"

#include "engine/Camera.h"

namespace content::kit {

engine::GameObject* MakeCamera(engine::World& world, engine::Color background) {
  auto* o = world.CreateObject("Main Camera");
  o->localPosition = {0, 0, -10};
  o->AddComponent<engine::Camera>()->backgroundColor = background;
  return o;
}

engine::GameObject* MakeCanvas(engine::World& world, const std::string& name, int sortingOrder) {
  auto* o = world.CreateObject(name);
  o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  // Children placed from the centre of this rectangle stay on the screen for x from -540 to 540
  // and y from -960 to 960.
  o->AddComponent<engine::RectTransform>(engine::Vec2{1080, 1920});
  return o;
}

engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent,
                             engine::Vec2 pos, engine::Vec2 size) {
  auto* o = world.CreateObject(name, parent);
  o->localPosition = pos;
  o->AddComponent<engine::RectTransform>(size);
  return o;
}

engine::UiImage* UiPicture(engine::World& world, const std::string& name, engine::GameObject* parent,
                           engine::Vec2 pos, engine::Vec2 size, const engine::Sprite& sprite,
                           engine::Color color) {
  auto* o = UiObject(world, name, parent, pos, size);
  return o->AddComponent<engine::UiImage>(sprite, color);
}

engine::Text* UiLabel(engine::World& world, const std::string& name, engine::GameObject* parent,
                      engine::Vec2 pos, engine::Vec2 size, const std::string& text, float fontSize,
                      engine::Color color, bool bold) {
  auto* o = UiObject(world, name, parent, pos, size);
  auto* t = o->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  // With the upper limit equal to the font size, turning on best fit later can only make the text
  // smaller.
  t->maxSize = fontSize;
  t->color = color;
  t->bold = bold;
  return t;
}

}  // namespace content::kit
