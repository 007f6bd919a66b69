// Animation states of the chips, the bet spots and the chip piles. Chip
// states touch only scale, alpha and rotation: the chip logic owns positions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"

namespace content::table {

inline constexpr const char* kChipRing = "Ring";  // a chip's first child: the highlight ring

// Rack chips and every stake copied from them.
std::shared_ptr<engine::AnimatorController> MakeChipController();
// The main bet spot ("Bet", drawn at `scale`) and the side-bet spot.
std::shared_ptr<engine::AnimatorController> MakeBetSpotController(float shownAlpha, float scale);
// A part drawn on the side-bet spot (its pay table): a child path, and its alpha when shown.
struct SpotPart {
  std::string path;
  float alpha;
};
std::shared_ptr<engine::AnimatorController> MakeSideSpotController(const std::vector<SpotPart>& payTable);
// A bet glow's holder: its child `glow` fades out for the hand and back in
// for the next bet ("FadeAway", "Reach").
std::shared_ptr<engine::AnimatorController> MakeGlowController(const std::string& glow, float shownAlpha);
// The stake piles (parentChip, parentChip2, ...): doubles and splits slide them.
std::shared_ptr<engine::AnimatorController> MakePileController();
// The holders the split hands' cards are moved into.
std::shared_ptr<engine::AnimatorController> MakeSplitHolderController();

}  // namespace content::table
