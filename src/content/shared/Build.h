// Small helpers for building scenes: cameras, canvases and UI elements.
#pragma once

#include <string>

#include "engine/World.h"
#include "engine/ui/Ui.h"

namespace content {

engine::GameObject* MakeCamera(engine::World& world, engine::Color background);
engine::GameObject* MakeCanvas(engine::World& world, const std::string& name, int sortingOrder = 0);

// A UI element at `pos` (canvas pixels from the parent's origin) of `size`.
engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent,
                             engine::Vec2 pos, engine::Vec2 size);
engine::UiImage* UiPicture(engine::World& world, const std::string& name, engine::GameObject* parent,
                           engine::Vec2 pos, engine::Vec2 size, const engine::Sprite& sprite,
                           engine::Color color = {});
engine::Text* UiLabel(engine::World& world, const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                      engine::Vec2 size, const std::string& text, float fontSize, engine::Color color = {},
                      bool bold = false);

}  // namespace content
