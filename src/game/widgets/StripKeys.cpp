/*
 * Turns key presses into page turns and button clicks on the first registered strip that a tap
 * could reach. Each frame with a fresh Left, Right or Enter and no touch down, Update walks the
 * strips in the order they were added, tests each by casting at its middle page, and acts on the
 * first that passes. The page is looked up anew each time, so nothing about it is kept between
 * frames.
 */
#include "game/widgets/StripKeys.h"

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "game/widgets/ButtonReach.h"

namespace game {

void StripKeys::Add(ui::extensions::HorizontalScrollSnap* strip, engine::Button* enter) {
  strips_.push_back(
      {engine::Ref<ui::extensions::HorizontalScrollSnap>(strip), engine::Ref<engine::Button>(enter)});
}

engine::GameObject* StripKeys::MiddlePage(ui::extensions::HorizontalScrollSnap& snap) {
  auto* view = snap.gameObject()->GetComponent<engine::ScrollView>();
  engine::GameObject* content = view ? view->content.get() : nullptr;
  // The page number indexes the content's children directly, so child order must match page order;
  // a number outside the children gives no page, which also makes the strip unreachable.
  const int page = snap.CurrentPage();
  if (!content || page < 0 || std::size_t(page) >= content->children().size()) return nullptr;
  return content->children()[std::size_t(page)].get();
}

bool StripKeys::Reachable(ui::extensions::HorizontalScrollSnap& snap) const {
  engine::GameObject* self = snap.gameObject();
  engine::GameObject* page = self->activeInHierarchy() ? MiddlePage(snap) : nullptr;
  if (!page) return false;
  // A tap on the middle page would land in the strip, not on something over it.
  const engine::Vec3 at = page->position();
  const engine::Vec2 screen = engine::CanvasToScreen({at.x, at.y});
  // A strip slid off the screen (the tables while closed) is out of reach.
  if (screen.x < 0 || screen.x > engine::kScreenWidth || screen.y < 0 || screen.y > engine::kScreenHeight)
    return false;
  engine::GameObject* hit = world().events().RaycastUi(screen);
  // The hit may be the strip itself or anything beneath it; hitting nothing counts as unreachable.
  return hit && (hit == self || hit->IsChildOf(self));
}

engine::Button* StripKeys::MiddlePageButton(ui::extensions::HorizontalScrollSnap& snap) {
  engine::GameObject* object = MiddlePage(snap);
  if (!object) return nullptr;
  auto* button = object->GetComponent<engine::Button>();
  return button ? button : object->GetComponentInChildren<engine::Button>();
}

void StripKeys::Update() {
  const engine::Input& input = world().input;
  const bool left = input.GetKeyDown(engine::Key::Left), right = input.GetKeyDown(engine::Key::Right);
  const bool enter = input.GetKeyDown(engine::Key::Enter);
  if ((!left && !right && !enter) || input.touchCount() > 0) return;
  for (Strip& s : strips_) {
    auto* snap = s.snap.get();
    if (!snap || !Reachable(*snap)) continue;
    if (left) snap->PreviousScreen();
    if (right) snap->NextScreen();
    if (enter) {
      // The strip's own button takes precedence; the middle page's is sought only when that
      // reference is empty.
      engine::Button* button = s.enter ? s.enter.get() : MiddlePageButton(*snap);
      if (button && Pressable(*button)) button->Click();
    }
    // Returns even when Enter found no pressable button, so the press never falls through to a
    // later strip.
    return;  // the keys belong to the strip in front
  }
}

void StripKeys::OnCloned(const engine::CloneMap& map) {
  for (Strip& s : strips_) {
    map.Remap(s.snap);
    map.Remap(s.enter);
  }
}

}  // namespace game
