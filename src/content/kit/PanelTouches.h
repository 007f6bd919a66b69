// A panel that plays a closing animation must not catch touches meant for
// what lies under it while it shrinks away. Put this on the panel: Close()
// lets touches through at once; the panel takes them again whenever it is
// shown (becomes active) next.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"

namespace content {

class PanelTouches : public engine::Component<PanelTouches> {
 public:
  void OnEnable() override { SetTouches(true); }
  // Touches go through the panel from now until it is shown again.
  void Close() { SetTouches(false); }

  void OnCloned(const engine::CloneMap&) override { targets_.clear(); }

 private:
  void SetTouches(bool on);
  // The panel's pictures that take touches when it is open, found on first use.
  std::vector<engine::Graphic*> targets_;
  bool found_ = false;
};

}  // namespace content
