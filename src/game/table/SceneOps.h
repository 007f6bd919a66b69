// Small operations on scene objects that the table's code does all the time:
// play a named state, switch an animation player or a touch area, draw order.
// Each tolerates an empty handle, so a missing scene object is survived.
#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/SpriteRenderer.h"

namespace game {

inline void PlayState(engine::GameObject* object, const std::string& state) {
  if (!object) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

inline void SetAnimatorEnabled(engine::GameObject* object, bool on) {
  if (!object) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

inline void SetTouchArea(engine::GameObject* object, bool on) {
  if (!object) return;
  if (auto* area = object->GetComponent<engine::BoxCollider2D>()) area->SetEnabled(on);
}

inline void SetSortingOrder(engine::GameObject* object, int order) {
  if (!object) return;
  if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

inline int SortingOrderOf(const engine::GameObject* object) {
  if (!object) return 0;
  auto* sprite = object->GetComponent<engine::SpriteRenderer>();
  return sprite ? sprite->sortingOrder : 0;
}

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The first child, or nullptr.
inline engine::GameObject* FirstChild(engine::GameObject* object) {
  if (!object || object->children().empty()) return nullptr;
  return object->children().front().get();
}

}  // namespace game
