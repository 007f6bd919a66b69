// Where the game's window stands on the desktop, and whether a remembered
// place still fits the screens there are now (a monitor may have been
// unplugged since). Pure arithmetic, so it is tested without a display.
#pragma once

#include <optional>
#include <vector>

namespace engine {

struct WindowPlacement {
  int x = 0, y = 0;           // top-left corner in desktop pixels (when `positioned`)
  int width = 0, height = 0;  // inner size in pixels
  bool positioned = true;     // false: centre it on the primary screen
  bool fullscreen = false;
};

struct DisplayArea {
  int x = 0, y = 0, width = 0, height = 0;  // desktop pixels, top-left corner
};

// The portrait window the game opens with when it knows nothing better:
// 9:16, at most 960 high and 88 % of the primary screen, centred.
WindowPlacement DefaultPlacement(const DisplayArea& primary);

// `wanted` as it can open now: unchanged when it lies well inside one of
// the displays (a title bar's worth of it on screen at least); else the
// same size centred on the primary display if it fits there, else the
// default. A size without a position is centred on the primary display.
WindowPlacement FitPlacement(const WindowPlacement& wanted, const std::vector<DisplayArea>& displays);

}  // namespace engine
