/*
 * Builds the dim and the panel under one root, with the names Dim and Panel that PopupComes needs
 * to find them by path.
 */
#include "content/kit/Popup.h"

#include "content/kit/Elements.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"

namespace content::kit {

Popup MakePopup(engine::World& world, const std::string& name, engine::GameObject* parent,
                engine::Vec2 panelSize) {
  auto* root = UiObject(world, name, parent, {0, 0}, {1080, 1920});
  FullScreenDim(world, root);
  auto* panel = Picture(world, "Panel", root, {0, 0}, panelSize, kPanelPath)->gameObject();
  return {root, panel};
}

}  // namespace content::kit
