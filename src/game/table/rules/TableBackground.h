// The table's background picture and the matching tint of the bet glows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace game {

// "Textures/InPlay/BackGrounds/Bg" and the background number.
std::string BackgroundSpritePath(std::int32_t currentBg);

// The glows' start colour for background 1..6: each channel byte / 255 - 0.1
// in single precision (so a zero byte gives -0.1, passed on as it is), alpha
// 65 / 255. Any other background is logged and gives (-0.1, -0.1, -0.1, 0).
engine::Color GlowColor(std::int32_t currentBg);

}  // namespace game
