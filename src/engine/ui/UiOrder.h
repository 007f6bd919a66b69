// The order in which UI elements are drawn (canvases by sorting order, each
// in hierarchy order) and the clip rectangles of their masks. Drawing and
// touch routing both follow it, so that what is on top gets the touch.
#pragma once

#include <vector>

#include "engine/FrameLists.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

struct UiNode {
  GameObject* object;
  bool clipped;
  Rect clip;  // canvas space
  const FrameLists::UiEntry* entry;
};

// This frame's UI from the frame lists: the clips are worked out from where
// the masks stand now.
void CollectUi(const FrameLists& lists, std::vector<UiNode>& out);

}  // namespace engine
