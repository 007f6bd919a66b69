// Animation states of the chips, the bet spots and the chip piles. Chip
// states touch only scale, alpha and rotation: the chip logic owns positions.
#pragma once

#include <memory>

#include "engine/Animator.h"

namespace content::table {

inline constexpr const char* kChipRing = "Ring";  // a chip's first child: the highlight ring

// Rack chips and every stake copied from them.
std::shared_ptr<engine::AnimatorController> MakeChipController();
// The main bet spot ("Bet") and the side-bet spot.
std::shared_ptr<engine::AnimatorController> MakeBetSpotController(float shownAlpha);
std::shared_ptr<engine::AnimatorController> MakeSideSpotController();
// The stake piles (parentChip, parentChip2, ...): doubles and splits slide them.
std::shared_ptr<engine::AnimatorController> MakePileController();
// The holders the split hands' cards are moved into.
std::shared_ptr<engine::AnimatorController> MakeSplitHolderController();

}  // namespace content::table
