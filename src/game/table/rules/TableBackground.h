// The tint of the bet glows that matches the table's background picture.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace game {

// The glows' start colour for background 1..6: each channel byte / 255 - 0.1
// in single precision (so a zero byte gives -0.1, passed on as it is), alpha
// 65 / 255. Any other background is logged and gives (-0.1, -0.1, -0.1, 0).
engine::Color GlowColor(std::int32_t currentBg);

}  // namespace game
