// Left and Right turn a paged strip one page, Enter presses the button of
// the page in the middle (or the strip's own play button). Of the strips
// given, only one that a tap could reach answers: shown, with nothing of the
// interface over its middle, so keys never act behind a panel or a popup.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"
#include "game/widgets/extensions/HorizontalScrollSnap.h"

namespace game {

class StripKeys : public engine::Component<StripKeys> {
 public:
  // `enter`, when given, is the button Enter presses for this strip;
  // without it Enter presses the middle page's own button.
  void Add(ui::extensions::HorizontalScrollSnap* strip, engine::Button* enter = nullptr);

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  struct Strip {
    engine::Ref<ui::extensions::HorizontalScrollSnap> snap;
    engine::Ref<engine::Button> enter;
  };
  static engine::GameObject* MiddlePage(ui::extensions::HorizontalScrollSnap& snap);
  static engine::Button* MiddlePageButton(ui::extensions::HorizontalScrollSnap& snap);
  bool Reachable(ui::extensions::HorizontalScrollSnap& snap) const;
  std::vector<Strip> strips_;
};

}  // namespace game
