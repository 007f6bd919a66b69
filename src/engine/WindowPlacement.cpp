/*
 * Decides where the window opens. A remembered placement is kept if some display can still hold it
 * within reach; failing that its size is centred on the first display in the list, which counts as
 * the primary one, and failing that the default size is used.
 */
#include "engine/WindowPlacement.h"

#include <algorithm>

#include "engine/Screen.h"

namespace engine {
namespace {

// How much of a window must be on some screen for the player to grab it.
constexpr int kGrabWidth = 120;
constexpr int kGrabHeight = 40;

// Tests only the window's top strip, which must lie wholly within the display's height. On a 1920
// x 1080 display at the origin, x may reach 1800 and y 1040.
bool Reachable(const WindowPlacement& w, const DisplayArea& d) {
  const int left = std::max(w.x, d.x), right = std::min(w.x + w.width, d.x + d.width);
  const int top = std::max(w.y, d.y), bottom = std::min(w.y + kGrabHeight, d.y + d.height);
  return right - left >= kGrabWidth && bottom - top >= kGrabHeight && w.y >= d.y;
}

bool FitsIn(const WindowPlacement& w, const DisplayArea& d) {
  return w.width <= d.width && w.height <= d.height;
}

WindowPlacement CentredOn(int width, int height, const DisplayArea& d, bool fullscreen) {
  WindowPlacement p;
  p.width = width;
  p.height = height;
  p.x = d.x + (d.width - width) / 2;
  p.y = d.y + (d.height - height) / 2;
  p.fullscreen = fullscreen;
  return p;
}

}  // namespace

WindowPlacement DefaultPlacement(const DisplayArea& primary) {
  int h = 960;
  // A display 1080 high gives a height of 950 and so a width of 534. The floor of 320 is applied
  // last and wins on very small displays.
  if (primary.height > 0) h = std::min(960, int(primary.height * 0.88));
  h = std::max(h, 320);
  const int w = h * kScreenWidth / kScreenHeight;
  if (primary.width <= 0 || primary.height <= 0) {
    WindowPlacement p;
    p.width = w;
    p.height = h;
    p.positioned = false;
    return p;
  }
  return CentredOn(w, h, primary, false);
}

WindowPlacement FitPlacement(const WindowPlacement& wanted, const std::vector<DisplayArea>& displays) {
  if (displays.empty()) {
    WindowPlacement p = wanted;
    p.positioned = false;
    return p;
  }
  const DisplayArea& primary = displays.front();
  if (wanted.width <= 0 || wanted.height <= 0) {
    WindowPlacement p = DefaultPlacement(primary);
    // The default is always windowed, so the wish for fullscreen is carried over.
    p.fullscreen = wanted.fullscreen;
    return p;
  }
  if (wanted.positioned) {
    for (const DisplayArea& d : displays)
      if (FitsIn(wanted, d) && Reachable(wanted, d)) return wanted;
  }
  if (FitsIn(wanted, primary)) return CentredOn(wanted.width, wanted.height, primary, wanted.fullscreen);
  WindowPlacement p = DefaultPlacement(primary);
  p.fullscreen = wanted.fullscreen;
  return p;
}

}  // namespace engine
