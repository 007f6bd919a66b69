// The interface's own pictures, shared by every screen: a dark plate with a
// gold edge (values, banners of text), a small pill (score labels), a popup
// panel, the round menu button and the dim behind popups. All are drawn at
// the size they show on the 1080 x 1920 reference screen (1 pixel per pixel)
// and stretched by the element that shows them.
#pragma once

#include <string>
#include <vector>

#include "engine/Resources.h"

namespace content::kit {

inline constexpr const char* kPlatePath = "Textures/UI/Plate";        // 360 x 80, gold edge
inline constexpr const char* kPillPath = "Textures/UI/Pill";          // 120 x 60, thin light edge
inline constexpr const char* kPanelPath = "Textures/UI/Panel";        // 400 x 400, gold edge
inline constexpr const char* kRoundButtonPath = "Textures/UI/Round";  // 120 x 120, three bars
inline constexpr const char* kDimPath = "Textures/UI/Dim";            // black at 70 %

// Registers the pictures above; a second call does nothing.
void RegisterUiArt(engine::Resources& resources);
// Their paths, for a scene's list of pictures made ahead of it.
std::vector<std::string> UiArtPaths();

}  // namespace content::kit
