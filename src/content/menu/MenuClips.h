// The main menu's animation states, played by name by the menu's controller.
#pragma once

#include <memory>

#include "engine/Animator.h"

namespace content::menu {

// On the main panel `canvas`: "Tables" slides the pages out and the themed
// tables in, "TablesReverse" back; "LevelUpCome" brings the level-up popup;
// "ChipReklamIndicator" flashes the bonus just credited beside the balance.
std::shared_ptr<engine::AnimatorController> MakeMenuCanvasController();

// On the exit prompt, whose child "Root" is the popup: "ExitCome" brings it
// in, "ExitGo" shrinks it away and hides it; "New State" hides it at once.
std::shared_ptr<engine::AnimatorController> MakeExitPromptController();

}  // namespace content::menu
