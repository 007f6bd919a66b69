// The small cap on a button that names its key. It shows only while its
// button is shown, enabled and drawn (not faded out by an animation), so a
// hint on screen always means the key works.
#pragma once

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"

namespace game {

class KeyHint : public engine::Component<KeyHint> {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::UiImage> buttonPlate;  // the button's own picture, whose fade the hint follows
  engine::Ref<engine::UiImage> cap;
  engine::Ref<engine::Text> label;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  float shownAlpha_ = -1;  // the alpha last given, so an unchanged hint costs nothing
};

}  // namespace game
