// The reference screen: portrait 1080 x 1920 pixels. Touch positions, the UI
// canvas and screenshots all use it; the window scales it to fit.
#pragma once

#include "engine/Math.h"

namespace engine {
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

// The UI canvas covers the screen one canvas unit to a pixel, with its origin
// at the screen's centre and y up; screen pixels here have the origin at the
// lower-left corner, as touches do.
inline Vec2 ScreenToCanvas(Vec2 s) { return {s.x - kScreenWidth * 0.5f, s.y - kScreenHeight * 0.5f}; }
inline Vec2 CanvasToScreen(Vec2 c) { return {c.x + kScreenWidth * 0.5f, c.y + kScreenHeight * 0.5f}; }
}  // namespace engine
