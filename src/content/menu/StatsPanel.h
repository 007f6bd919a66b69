// The statistics panel's content, built into the menu's statistics panel
// (its shell comes with the menu): the avatar strip and the eight figures,
// with the panel's controller. `mainPanel` is the menu's main panel, shown
// again when the panel closes; `back` is the shell's back control (may be null).
//
// Layout in canvas pixels from the panel's centre, y up, inside the board
// of 940 x 1420 centred at (0, -40).
#pragma once

#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/menu/StatsController.h"

namespace content::menu {

game::StatsController* BuildStatsPanel(engine::World& world, engine::GameObject* panel,
                                       engine::GameObject* mainPanel, engine::Button* back);

}  // namespace content::menu
