// Small table sprites: button plates, the outcome banner plate, the bet glow
// and the side-bet spot. Text is laid over the plates by the UI.
#pragma once

#include <string>

#include "engine/Image.h"

namespace content::art {

enum class ButtonPlate { Hit, Stand, Double, Split, Surrender, Deal };
inline constexpr ButtonPlate kButtonPlates[] = {ButtonPlate::Hit,       ButtonPlate::Stand,
                                                ButtonPlate::Double,    ButtonPlate::Split,
                                                ButtonPlate::Surrender, ButtonPlate::Deal};

inline constexpr int kActionPlateWidth = 240, kActionPlateHeight = 110;
inline constexpr int kDealPlateWidth = 420, kDealPlateHeight = 130;
engine::Image DrawButtonPlate(ButtonPlate plate);
// "Textures/UI/Buttons/Hit", ".../Stand", ".../Double", ".../Split", ".../Surrender", ".../Deal".
std::string ButtonPlatePath(ButtonPlate plate);

inline constexpr int kBannerWidth = 880, kBannerHeight = 220;
engine::Image DrawBannerPlate();
inline constexpr const char* kBannerPath = "Textures/InPlay/Banner";

// White, fading from the middle: tinted by the glow colour of the background.
inline constexpr int kGlowSize = 256;
engine::Image DrawGlow();
inline constexpr const char* kGlowPath = "Textures/InPlay/Glow";

inline constexpr int kSideBetSpotSize = 200;
engine::Image DrawSideBetSpot();
inline constexpr const char* kSideBetSpotPath = "Textures/InPlay/SideBetSpot";

}  // namespace content::art
