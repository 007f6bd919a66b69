// The one owner of the back key (Escape) on a screen. Panels that the back
// key may close are registered once; they count as open while they are shown,
// and the one shown last answers the key first by pressing its dismissing
// button (only while that button is shown and interactable, so the key never
// does what a tap could not). With no panel open, the screen's own back
// action runs. One per screen; nothing else reads the back key, but for a
// rewarded video on the screen, which takes it first.
#pragma once

#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"

namespace game {

class BackKeyStack : public engine::Component<BackKeyStack> {
 public:
  // The screen's back action, run when no panel is open.
  std::function<void()> screenBack;

  // While `panel` is shown, the back key presses `dismiss`.
  void AddPanel(engine::GameObject* panel, engine::Button* dismiss);
  // While `panel` is shown, the back key runs `close` (a panel with no button for it).
  void AddPanel(engine::GameObject* panel, std::function<void()> close);
  // A panel drawn over every other (a pause menu and what it opens): while
  // shown it answers before the plain panels, whenever those were opened.
  // Among overlays the one shown last answers first.
  void AddOverlay(engine::GameObject* panel, engine::Button* dismiss);
  void AddOverlay(engine::GameObject* panel, std::function<void()> close);

  // The panel that would answer the back key now, or nullptr.
  engine::GameObject* top() const;

  // Answers the back key as if it had just been pressed.
  void Back();

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  struct Panel {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Button> dismiss;
    std::function<void()> close;
    bool overlay = false;
  };
  void TrackOpenPanels();

  std::vector<Panel> panels_;
  std::vector<std::size_t> open_;  // indices into panels_, the last opened last
};

}  // namespace game
