// Where the main menu's pieces stand: canvas pixels of the 1080 x 1920
// reference screen from the centre, y up, unless a line says otherwise.
//
// The two strips are drawn larger than their layout: each strip's view is
// scaled up, and its content and items are in the view's own units, in which
// the items' boundaries are (250, 0, -250 for the pages; 750 ... -750 for the
// tables). A view's rectangle is shifted so that content x = first boundary
// shows the first item in the middle of the screen.
#pragma once

#include "engine/Math.h"

namespace content::menu {

// The top bar: avatar, level badge, balance, settings.
inline constexpr float kTopBarY = 845;
inline constexpr engine::Vec2 kAvatarAt{-430, 850};
inline constexpr engine::Vec2 kLevelBadgeAt{-362, 782};
inline constexpr engine::Vec2 kBalanceAt{40, 850};
inline constexpr engine::Vec2 kBalanceSize{500, 100};
inline constexpr engine::Vec2 kGearAt{450, 850};

// The title between the bar and the strips.
inline constexpr float kTitleY = 650;

// The strips: their middle, their views' scales and sizes (view units).
inline constexpr float kStripY = 90;
inline constexpr float kPageViewScale = 2.4f;
inline constexpr engine::Vec2 kPageViewSize{450, 420};
inline constexpr engine::Vec2 kPageSize{190, 270};  // a page at scale 1
inline constexpr int kPageStep = 250;
inline constexpr float kTableViewScale = 2.0f;
inline constexpr engine::Vec2 kTableViewSize{540, 510};
inline constexpr engine::Vec2 kTableSize{210, 315};  // a table at scale 1
inline constexpr int kTableStep = 300;

// Under the strips: the lights and the caption.
inline constexpr float kLightsY = -455;
inline constexpr float kLightStep = 62;
inline constexpr float kCaptionY = -540;
inline constexpr engine::Vec2 kCaptionSize{980, 90};

// The bottom row: the wheel and the watch-and-earn tiles, or the tables' play and back.
inline constexpr float kBottomY = -745;
inline constexpr engine::Vec2 kTileSize{340, 250};
inline constexpr float kTileX = 200;
inline constexpr engine::Vec2 kPlaySize{500, 150};
inline constexpr engine::Vec2 kBackAt{-420, -745};

// How far the strips slide when the tables open and close, and where the
// tables wait, laid out but out of sight, until they are first opened (far
// enough that no table of the row shows).
inline constexpr float kSlide = 1080;
inline constexpr float kTablesParkedX = 4200;

}  // namespace content::menu
