// The dealing shoe on the table, one per card design.
#pragma once

#include "engine/Image.h"

namespace content::art {

inline constexpr int kShoeWidth = 320;
inline constexpr int kShoeHeight = 240;

// design 1..4, matching the card backs; out of range: logged, empty image.
// Drawn at game::ShoeSpritePath.
engine::Image DrawShoe(int design);

}  // namespace content::art
