// The felt of the blackjack table, one picture per background number, and
// small copies of them for the pickers.
#pragma once

#include "engine/Image.h"

namespace content::art {

inline constexpr int kTableWidth = 1080;
inline constexpr int kTableHeight = 1920;
inline constexpr int kTableCount = 6;
inline constexpr int kTableThumbWidth = 270;
inline constexpr int kTableThumbHeight = 480;

// index 1..6, the background number; the felt colour follows the bet glow
// colour of that background. Out of range: logged, empty image. Drawn at
// game::BackgroundSpritePath and game::BackgroundThumbnailSpritePath.
engine::Image DrawTableBackground(int index);
engine::Image DrawTableThumbnail(int index);

// Where the table art puts things, in pixels of the 1080 × 1920 picture. The
// art assumes 192 px per table unit with the table origin at the picture's
// centre, so the main bet spot is at the origin and the chip tray at y = -3.3.
struct TableSpot {
  double x, y, radius;
};
inline constexpr TableSpot kMainBetSpot{540, 960, 125};
// The side-bet spot is a sprite of its own (it is hidden with fewer than six
// decks); this is the place it is drawn for.
inline constexpr TableSpot kSideBetSpot{846, 1010, 84};
inline constexpr double kChipTrayY = 1594;
inline constexpr double kRailTopY = 1420;  // the padded rail's upper edge at the middle

}  // namespace content::art
