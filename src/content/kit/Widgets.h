// The interface's building blocks, shared by every screen: decorating
// pictures, localized captions, value texts and value plates, buttons on
// plates, the dim behind popups, animators and click handlers.
//
// Positions and sizes are canvas pixels of the 1080 x 1920 reference screen
// from the parent's centre, y up; font sizes are pixels too. Each builder
// makes its object under `parent` and returns the piece the caller goes on
// with (the text, the button...); its object is `->gameObject()`.
//
//   auto* deal = kit::PlateButton(world, "dealButton", canvas, {0, -330}, {420, 130}, plate);
//   kit::Caption(world, "deal", deal->gameObject(), {0, 4}, {380, 100}, 52);
//   deal->AddListener(kit::Calls(gpc, &game::GamePlayController::StartGame));
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/kit/Look.h"
#include "content/kit/UiArt.h"
#include "engine/Animator.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"

namespace content::kit {

// A rectangle of the canvas: its centre and its size.
struct Place {
  engine::Vec2 at, size;
};

// A picture that only decorates: touches go through it to what lies behind.
engine::UiImage* Picture(engine::World& world, const std::string& name, engine::GameObject* parent,
                         engine::Vec2 pos, engine::Vec2 size, const std::string& sprite,
                         engine::Color color = {});

// The localized text of `key` on one line, named "Label_<key>", outlined,
// shrinking to fit its rectangle down to half of `fontSize`.
engine::Text* Caption(engine::World& world, const std::string& key, engine::GameObject* parent,
                      engine::Vec2 pos, engine::Vec2 size, float fontSize, engine::Color color = kWhite,
                      bool bold = true);
// The localized text of `key`, named "Label_<key>", outlined, at `fontSize`,
// wrapping onto more lines at its rectangle's width (a sentence, a tip).
engine::Text* WrappingCaption(engine::World& world, const std::string& key, engine::GameObject* parent,
                              engine::Vec2 pos, engine::Vec2 size, float fontSize,
                              engine::Color color = kWhite, bool bold = true);
// A caption in the title font (popup and banner titles).
engine::Text* TitleCaption(engine::World& world, const std::string& key, engine::GameObject* parent,
                           engine::Vec2 pos, engine::Vec2 size, float fontSize, engine::Color color = kGold);

// A bold, outlined line the code fills in (an amount, a level), at exactly
// `fontSize` unless the caller turns on best fit.
engine::Text* ValueText(engine::World& world, const std::string& name, engine::GameObject* parent,
                        engine::Vec2 pos, engine::Vec2 size, float fontSize, const std::string& text = {},
                        engine::Color color = kWhite);

// A number on a plate (the balance, the bet): the plate picture, which takes
// no touches, and its value text showing "0" until the code sets it. The
// caller adds an icon or a caption beside the value.
//
//   auto balance = kit::MakeValuePlate(world, canvas, {.name = "Balance", .plate = {{0, 888}, {400, 88}},
//                                      .valueName = "chipText", .value = {{30, 0}, {280, 70}}});
struct ValuePlateLayout {
  std::string name;  // of the plate
  Place plate;
  std::string valueName;  // of the value text, a child of the plate
  Place value;            // from the plate's centre
  float fontSize = 32.0f;
  engine::Color color = kWhite;
  std::string sprite = kPlatePath;
};
struct ValuePlate {
  engine::GameObject* plate;
  engine::Text* value;
};
ValuePlate MakeValuePlate(engine::World& world, engine::GameObject* parent, const ValuePlateLayout& layout);

// A button drawn as the picture `plate`; its caption goes on as a child.
engine::Button* PlateButton(engine::World& world, const std::string& name, engine::GameObject* parent,
                            engine::Vec2 pos, engine::Vec2 size, const std::string& plate);

// The dim behind a popup, over the whole screen, named "Dim": it takes every
// touch, so nothing behind an open popup reacts.
engine::GameObject* FullScreenDim(engine::World& world, engine::GameObject* parent);

// Gives `object` an animator playing the states of `controller`.
engine::Animator* Animate(engine::GameObject* object, std::shared_ptr<engine::AnimatorController> controller);

// A click handler that calls `method` on `owner` while the owner lives (a
// tap after it is destroyed does nothing).
template <class C>
std::function<void()> Calls(C& owner, void (C::*method)()) {
  return [ref = engine::Ref<C>(&owner), method] {
    if (auto* o = ref.get()) (o->*method)();
  };
}

}  // namespace content::kit
