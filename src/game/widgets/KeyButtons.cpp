#include "game/widgets/KeyButtons.h"

#include "engine/World.h"
#include "game/widgets/ButtonReach.h"

namespace game {

void KeyButtons::Bind(engine::Key key, engine::Button* button, engine::Key modifier) {
  bindings_.push_back({key, modifier, engine::Ref<engine::Button>(button)});
}

void KeyButtons::Update() {
  const engine::Input& input = world().input;
  const bool shift = input.GetKey(engine::Key::Shift), alt = input.GetKey(engine::Key::Alt);
  // A finger or the mouse already on the screen owns this moment.
  if (input.touchCount() > 0) return;
  for (const Binding& b : bindings_) {
    if (!input.GetKeyDown(b.key)) continue;
    const bool wantShift = b.modifier == engine::Key::Shift, wantAlt = b.modifier == engine::Key::Alt;
    if (shift != wantShift || alt != wantAlt) continue;
    engine::Button* button = b.button.get();
    if (button && TappableNow(*button)) {
      button->Click();
      return;  // one press a frame, as one tap
    }
  }
}

void KeyButtons::OnCloned(const engine::CloneMap& map) {
  for (Binding& b : bindings_) map.Remap(b.button);
}

}  // namespace game
