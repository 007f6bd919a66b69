// The reference screen: portrait 1080 x 1920 pixels. Touch positions, the UI
// canvas and screenshots all use it; the window scales it to fit.
#pragma once

namespace engine {
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
}  // namespace engine
