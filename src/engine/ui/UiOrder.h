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

}  // namespace engine
