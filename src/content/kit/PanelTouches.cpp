/*
 * Switches touches on a panel through a list gathered once from its whole subtree; pictures not
 * taking touches at that moment stay out of it for good.
 */
#include "content/kit/PanelTouches.h"

#include <functional>

namespace content {

void PanelTouches::SetTouches(bool on) {
  if (!found_) {
    found_ = true;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
      for (auto& c : o.components())
        if (auto* g = dynamic_cast<engine::Graphic*>(c.get()); g && g->raycastTarget) targets_.push_back(g);
      for (auto& child : o.children()) walk(*child);
    };
    walk(*gameObject());
  }
  for (auto* g : targets_) g->raycastTarget = on;
}

}  // namespace content
