// Routes the first finger to the UI: presses and clicks on buttons and
// toggles, drags on scroll views. Runs at the start of every frame.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class World;
class GameObject;
class ScrollView;

class EventSystem {
 public:
  explicit EventSystem(World& world) : world_(world) {}
  // The top-most UI element that takes touches under a screen point, or nullptr.
  GameObject* RaycastUi(Vec2 screen) const;
  // Whether the current touch began on the UI (game code then leaves it alone).
  bool IsPointerOverUi() const { return overUi_; }
  // Distance in pixels a finger must move before a press becomes a drag.
  float dragThreshold = 12.0f;

 private:
  friend class World;
  // Routes this frame's touches; the world calls it at the start of the frame.
  void Process();

  World& world_;
  int finger_ = -1;
  Ref<GameObject> pressed_;  // object with the button or toggle being held
  Ref<GameObject> scroll_;   // object with the scroll view that may be dragged
  bool dragging_ = false;
  bool overUi_ = false;
  Vec2 start_;
};

}  // namespace engine
