// Keys that press buttons on a screen: a key does exactly what a tap on its
// button does, and only while a tap could (see TappableNow). A key bound
// without a modifier answers only while Shift and Alt are up, so that H and
// Shift+H can mean different things.
#pragma once

#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"

namespace game {

class KeyButtons : public engine::Component<KeyButtons> {
 public:
  // `modifier` is Shift, Alt or Count (none).
  void Bind(engine::Key key, engine::Button* button, engine::Key modifier = engine::Key::Count);

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  struct Binding {
    engine::Key key;
    engine::Key modifier;
    engine::Ref<engine::Button> button;
  };
  std::vector<Binding> bindings_;
};

}  // namespace game
