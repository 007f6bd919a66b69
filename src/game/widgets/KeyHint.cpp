/*
 * Each frame turns the button's state and its plate's fade into one alpha for cap and label.
 */
#include "game/widgets/KeyHint.h"

#include "game/widgets/ButtonReach.h"

namespace game {

void KeyHint::Update() {
  engine::Button* b = button.get();
  const float plate = buttonPlate ? buttonPlate->color.a : 1.0f;
  // A plate at 0.8 gives the label 0.8 and the cap 0.72; at 0.5 both vanish.
  const float alpha = b && Pressable(*b) && plate > 0.5f ? plate : 0.0f;
  if (alpha == shownAlpha_) return;
  shownAlpha_ = alpha;
  if (cap) cap->color.a = 0.9f * alpha;
  if (label) label->color.a = alpha;
}

void KeyHint::OnCloned(const engine::CloneMap& map) {
  map.Remap(button);
  map.Remap(buttonPlate);
  map.Remap(cap);
  map.Remap(label);
}

}  // namespace game
