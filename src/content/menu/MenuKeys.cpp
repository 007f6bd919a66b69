// The menu by keyboard: Left and Right turn the strip in front one page, Enter
// presses its page's button (on the themed tables, Play). Escape belongs to
// the back-key stack.
#include "content/menu/MenuParts.h"
#include "game/widgets/StripKeys.h"

namespace content::menu {
namespace {

game::ui::extensions::HorizontalScrollSnap* SnapOf(const engine::Ref<engine::GameObject>& content) {
  engine::GameObject* view = content ? content->parent() : nullptr;
  return view ? view->GetComponent<game::ui::extensions::HorizontalScrollSnap>() : nullptr;
}

}  // namespace

void BindMenuKeys(engine::World& world, game::MenuController& menu) {
  auto* keys = world.CreateObject("MenuKeys")->AddComponent<game::StripKeys>();
  // The tables lie over the pages when open, so they are asked first.
  if (auto* tables = SnapOf(menu.scrollViewTables)) keys->Add(tables, menu.playButton.get());
  if (auto* pages = SnapOf(menu.scrollView)) keys->Add(pages);
}

}  // namespace content::menu
