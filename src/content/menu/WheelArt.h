// The wheel of fortune's pictures, drawn with Cairo in the table's style:
// the wheel (eight sectors in casino red, black and one green, a gold rim
// with lights, a gold hub; the prize labels are texts written on it as they
// are set, since they grow with the level), its pointer and the small wheel
// of the menu's button. Sizes are pixels of the reference screen; each is
// drawn at the size it shows. The shine behind the wheel is WheelShine.
#pragma once

#include <string>
#include <vector>

#include "engine/Resources.h"

namespace content::menu {

inline constexpr const char* kWheelPath = "Textures/Wheel/Wheel";              // 900 x 900
inline constexpr const char* kWheelPinPath = "Textures/Wheel/Pin";             // 130 x 170, tip down
inline constexpr const char* kWheelButtonPath = "Textures/Wheel/ButtonWheel";  // 240 x 240

inline constexpr int kWheelSize = 900;
inline constexpr int kWheelPinWidth = 130, kWheelPinHeight = 170;
inline constexpr int kWheelButtonSize = 240;

// Registers the pictures above; a second call does nothing.
void RegisterWheelArt(engine::Resources& resources);
std::vector<std::string> WheelArtPaths();

}  // namespace content::menu
