// The level-up popup's two halves that the table and the menu share: filling
// in its texts for the level reached, and paying its bonus exactly once
// (plain or doubled by a video), whichever button or exit comes first.
#pragma once

#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/profile/UltimateController.h"

namespace game {

// The player's avatar and the level's texts, on whichever parts are given.
void FillLevelUpPopup(engine::World& world, const UltimateController& profile, engine::UiImage* avatar,
                      engine::Text* level, engine::Text* chip, engine::Text* chipDouble);

// Credits the level's bonus if it is still `pending`, and clears it; false
// when it was paid already.
bool PayLevelUp(UltimateController& profile, bool& pending, bool doubled);

}  // namespace game
