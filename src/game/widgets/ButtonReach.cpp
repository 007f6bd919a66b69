/*
 * Tests whether a button could be pressed, first by its own state and then by a raycast at its
 * position.
 */
#include "game/widgets/ButtonReach.h"

#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace game {

bool Pressable(const engine::Button& button) {
  return button.gameObject()->activeInHierarchy() && button.interactable;
}

bool TappableNow(const engine::Button& button) {
  if (!Pressable(button)) return false;
  engine::GameObject* self = button.gameObject();
  const engine::Vec3 at = self->position();
  engine::GameObject* hit = button.world().events().RaycastUi(engine::CanvasToScreen({at.x, at.y}));
  // The hit may be a child such as the button's label, so its parents are searched for the button.
  for (engine::GameObject* o = hit; o; o = o->parent())
    if (o == self) return true;
  return false;
}

}  // namespace game
