// The main menu's pictures, drawn with Cairo in the table's style: the
// backdrop and the top bar, the three page cards with their pictures, the six
// themed-table cards (each its felt, its four chips, its stakes and its
// rank), the indicator lamps, the avatar ring and level badge, the round
// icon buttons and the tiles of the wheel and the watch-and-earn bonus.
//
// Each is drawn at the largest size it shows on the 1080 x 1920 reference
// screen, so the strips can scale it down without blurring. Nothing here
// carries words: every text of the menu is a localized label over the art.
#pragma once

#include <string>
#include <vector>

#include "engine/Resources.h"

namespace content::menu {

inline constexpr const char* kBackdropPath = "Textures/Menu/Backdrop";      // 1080 x 1920
inline constexpr const char* kTopBarPath = "Textures/Menu/TopBar";          // 1080 x 230
inline constexpr const char* kCardShadePath = "Textures/Menu/CardShade";    // 640 x 910, black
inline constexpr const char* kCardShadowPath = "Textures/Menu/CardShadow";  // 700 x 970
inline constexpr const char* kSparklesPath = "Textures/Menu/Sparkles";      // 600 x 860
inline constexpr const char* kChipFanPath = "Textures/Menu/ChipFan";        // 540 x 440
inline constexpr const char* kCardFanPath = "Textures/Menu/CardFan";        // 540 x 480
inline constexpr const char* kBoltPath = "Textures/Menu/Bolt";              // 170 x 170
inline constexpr const char* kTableShadePath = "Textures/Menu/TableShade";  // 660 x 990, black
inline constexpr const char* kTableShinePath = "Textures/Menu/TableShine";  // 660 x 990
inline constexpr const char* kLampOffPath = "Textures/Menu/LampOff";        // 64 x 64
inline constexpr const char* kLampOnPath = "Textures/Menu/LampOn";          // 64 x 64
inline constexpr const char* kAvatarRingPath = "Textures/Menu/AvatarRing";  // 180 x 180
inline constexpr const char* kLevelBadgePath = "Textures/Menu/LevelBadge";  // 104 x 104
inline constexpr const char* kGearButtonPath = "Textures/Menu/Gear";        // 120 x 120
inline constexpr const char* kBackButtonPath = "Textures/Menu/Back";        // 120 x 120
inline constexpr const char* kTilePath = "Textures/Menu/Tile";              // 340 x 250
inline constexpr const char* kWheelIconPath = "Textures/Menu/WheelIcon";    // 170 x 170
inline constexpr const char* kWatchIconPath = "Textures/Menu/WatchIcon";    // 170 x 130
inline constexpr const char* kRateStarsPath = "Textures/Menu/RateStars";    // 440 x 90
inline constexpr const char* kChipIconPath = "Textures/Menu/ChipIcon";      // 64 x 64, a chip with no value

// Page 0..2's card: its frame and its ground, each in the page's own colour.
std::string PageCardPath(int page);  // 640 x 910
// Page 2's three small felts, left to right (0, 1, 2).
std::string PageFeltPath(int part);  // 300 x 420
// The themed table at strip item 0..5.
std::string TableCardPath(int item);  // 660 x 990

// Registers every picture above; a second call does nothing.
void RegisterMenuArt(engine::Resources& resources);
// Their paths, for the scene's pictures made ahead of it.
std::vector<std::string> MenuArtPaths();

}  // namespace content::menu
