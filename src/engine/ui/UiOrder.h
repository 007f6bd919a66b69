// The order in which UI elements are drawn (canvases by sorting order, each
// in hierarchy order) and the clip rectangles of their masks. Drawing and
// touch routing both follow it, so that what is on top gets the touch.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class World;
class GameObject;

struct UiNode {
  GameObject* object;
  bool clipped;
  Rect clip;  // canvas space
};

void CollectUi(World& world, std::vector<UiNode>& out);

// Canvas space (origin at the centre, y up) from and to screen pixels (origin lower left).
inline Vec2 ScreenToCanvas(Vec2 s) { return {s.x - 540.0f, s.y - 960.0f}; }
inline Vec2 CanvasToScreen(Vec2 c) { return {c.x + 540.0f, c.y + 960.0f}; }

}  // namespace engine
