// Whether a button could take a press now, for keys that press buttons: a
// key never does what a tap could not.
#pragma once

#include "engine/ui/Ui.h"

namespace game {

// Shown and enabled.
bool Pressable(const engine::Button& button);

// Pressable, and the interface's top-most element under the button's centre
// is the button itself or a part of it (no popup or panel lies over it).
bool TappableNow(const engine::Button& button);

}  // namespace game
