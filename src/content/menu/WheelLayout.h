// Where the daily gift's pieces stand, and the wheel's body. Positions and
// sizes are canvas pixels of the 1080 x 1920 reference screen from the
// parent's centre, y up.
#pragma once

#include "engine/Math.h"

namespace content::menu {

// The wheel's body: a disc whose inertia is mass / 2, so 32,000. With the
// drive of 400,000 a frame and this drag, the wheel spins at about two
// turns a second; let go, it runs about 600 degrees more and comes to rest
// (Box2D puts it to sleep under 2 degrees a second) some 5.5 s later, well
// within the 7.5 s before the prize is read. The random delay before the
// run-down (0.5 to 2 s, three turns of uncertainty) lets it stop on any sector.
inline constexpr float kWheelMass = 64000.0f;
inline constexpr float kWheelAngularDrag = 1.2f;

// The wheel popup, over the whole screen.
inline constexpr engine::Vec2 kWheelAt{0, 130};
inline constexpr float kWheelShown = 900;   // diameter
inline constexpr float kShineShown = 1200;  // diameter: its rays reach 150 px past the rim
inline constexpr float kLabelRadius = 292;  // from the hub to a prize label's middle
inline constexpr engine::Vec2 kLabelSize{220, 96};
inline constexpr float kLabelFont = 70;
inline constexpr engine::Vec2 kWheelTitleAt{0, 770};
inline constexpr engine::Vec2 kStopButtonAt{0, -560};
inline constexpr engine::Vec2 kTapToStopAt{0, -435};
inline constexpr engine::Vec2 kWinPanelAt{0, 60};
inline constexpr engine::Vec2 kWinPanelSize{840, 760};

// The wheel button and the watch-and-earn button, on the menu's main panel.
inline constexpr engine::Vec2 kWheelButtonShown{240, 240};
inline constexpr engine::Vec2 kTimeTextAt{0, -150};  // under the wheel button
inline constexpr engine::Vec2 kWatchButtonSize{440, 150};

}  // namespace content::menu
