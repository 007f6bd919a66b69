// A popup over the whole screen: a root the size of the screen holding the
// dim that takes every touch ("Dim") and the panel its content goes on
// ("Panel", centred). The caller puts its content on the panel, then hides
// the root until the popup is wanted; Clips.h brings it in.
//
//   auto popup = kit::MakePopup(world, "LevelUpPopUp", canvas, {820, 900});
//   kit::TitleCaption(world, "levelUp", popup.panel, {0, 350}, {700, 110}, 76);
//   popup.root->SetActive(false);
#pragma once

#include <string>

#include "engine/World.h"

namespace content::kit {

struct Popup {
  engine::GameObject* root;
  engine::GameObject* panel;
};

// `panelSize` in canvas pixels of the reference screen.
Popup MakePopup(engine::World& world, const std::string& name, engine::GameObject* parent,
                engine::Vec2 panelSize);

}  // namespace content::kit
