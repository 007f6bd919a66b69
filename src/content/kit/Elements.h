// The smallest pieces of a screen: its camera, its canvas and bare UI
// elements. Positions and sizes are canvas pixels of the 1080 x 1920
// reference screen, from the parent's origin (its centre), y up.
#pragma once

#include <string>

#include "engine/World.h"
#include "engine/ui/Ui.h"

namespace content::kit {

// The scene's camera, at z = -10, clearing the screen to `background`.
engine::GameObject* MakeCamera(engine::World& world, engine::Color background);
// A full-screen canvas; higher sorting orders draw over lower ones.
engine::GameObject* MakeCanvas(engine::World& world, const std::string& name, int sortingOrder = 0);

// A UI element at `pos` of `size`, with nothing to draw yet.
engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent,
                             engine::Vec2 pos, engine::Vec2 size);
// A picture stretched over its rectangle; it takes touches (see Picture for one that does not).
engine::UiImage* UiPicture(engine::World& world, const std::string& name, engine::GameObject* parent,
                           engine::Vec2 pos, engine::Vec2 size, const engine::Sprite& sprite,
                           engine::Color color = {});
// A text of `fontSize` pixels (also its largest best-fit size), wrapping, as given: not looked up.
engine::Text* UiLabel(engine::World& world, const std::string& name, engine::GameObject* parent,
                      engine::Vec2 pos, engine::Vec2 size, const std::string& text, float fontSize,
                      engine::Color color = {}, bool bold = false);

}  // namespace content::kit
