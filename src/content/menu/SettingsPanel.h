// The settings panel's content, built into the menu's settings panel (its
// shell: backdrop, title, board and back button come with the menu): the
// card-design strip, the deck-count strip and the five switches, with the
// panel's controller. `mainPanel` is the menu's main panel, shown again when
// the panel closes; `back` is the shell's back control (may be null).
//
// Layout in canvas pixels from the panel's centre, y up, inside the board
// of 940 x 1420 centred at (0, -40).
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/menu/SettingsController.h"

namespace content::menu {

// The card designs' pictures in the design strip: one each, the plate with a
// fan of the design's own cards (drawn from the cards' pictures).
void RegisterDesignFaces(engine::Resources& resources);
std::vector<std::string> DesignFacePaths();

game::SettingsController* BuildSettingsPanel(engine::World& world, engine::GameObject* panel,
                                             engine::GameObject* mainPanel, engine::Button* back);

}  // namespace content::menu
