/*
 * Follows one finger from touch-down to release and turns it into a click, a scroll drag or
 * nothing. Process adopts a finger that has just begun, finds what lies under it with RaycastUi,
 * and remembers a control to press and a scroll view among that object and its parents. Later
 * frames act on those two: enough movement gives up the press and starts the drag, and the release
 * clicks or ends the drag. Other fingers are ignored meanwhile.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiOrder.h"

namespace engine {
namespace {

Selectable* SelectableOf(GameObject* o) {
  if (!o) return nullptr;
  if (auto* b = o->GetComponent<Button>()) return b;
  if (auto* t = o->GetComponent<Toggle>()) return t;
  return nullptr;
}

}  // namespace

GameObject* EventSystem::RaycastUi(Vec2 screen) const {
  std::vector<UiNode> nodes;
  CollectUi(world_.frameLists(), nodes);
  Vec2 p = ScreenToCanvas(screen);
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    GameObject* o = it->object;
    if (it->clipped && !it->clip.Contains(p)) continue;
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    bool target = false;
    for (auto& c : o->components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && c->enabled()) target = true;
    if (target && rt->Contains(p)) return o;
  }
  return nullptr;
}

void EventSystem::Process() {
  Input& in = world_.input;
  const Touch* touch = nullptr;
  for (const Touch& t : in.touches())
    if (finger_ < 0 ? t.phase == TouchPhase::Began : t.fingerId == finger_) {
      touch = &t;
      break;
    }
  if (!touch) {
    if (finger_ >= 0) {  // the finger vanished without an end
      if (auto* s = SelectableOf(pressed_.get())) s->pressed = false;
      pressed_.reset();
      finger_ = -1;
    }
    // Cleared only once no touch is followed, so it still holds during the frame in which the
    // touch ends.
    overUi_ = false;
    return;
  }

  if (touch->phase == TouchPhase::Began) {
    finger_ = touch->fingerId;
    start_ = touch->position;
    dragging_ = false;
    pressed_.reset();
    scroll_.reset();
    GameObject* hit = RaycastUi(touch->position);
    overUi_ = hit != nullptr;
    // Climbs from, say, a label to its button and on to the list around it. The nearest
    // interactable control wins, and the climb stops at the first active scroll view, so controls
    // further out are not pressed.
    for (GameObject* o = hit; o; o = o->parent()) {
      if (!pressed_ && SelectableOf(o) && SelectableOf(o)->interactable) {
        pressed_ = Ref<GameObject>(o);
        SelectableOf(o)->pressed = true;
      }
      if (auto* sv = o->GetComponent<ScrollView>(); sv && sv->isActiveAndEnabled()) {
        scroll_ = Ref<GameObject>(o);
        break;
      }
    }
    return;
  }

  ScrollView* sv = scroll_ ? scroll_->GetComponent<ScrollView>() : nullptr;
  Vec2 canvasPos = ScreenToCanvas(touch->position);
  if (touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Stationary) {
    if (!dragging_ && sv && (touch->position - start_).Length() > dragThreshold) {
      dragging_ = true;
      if (auto* s = SelectableOf(pressed_.get())) s->pressed = false;
      pressed_.reset();
      // Begins at the touch-down point, so the content also covers the distance spent reaching the
      // threshold.
      sv->BeginDrag(ScreenToCanvas(start_));
    }
    if (dragging_ && sv && touch->phase == TouchPhase::Moved) sv->Drag(canvasPos, touch->deltaPosition);
    if (auto* s = SelectableOf(pressed_.get())) {
      auto* rt = pressed_->GetComponent<RectTransform>();
      // Sliding off the control only drops the pressed look; sliding back restores it, and the
      // release decides.
      s->pressed = rt && rt->Contains(canvasPos);
    }
    return;
  }

  // Ended or cancelled.
  if (dragging_ && sv) {
    if (touch->phase == TouchPhase::Ended) sv->Drag(canvasPos, touch->deltaPosition);
    sv->EndDrag(canvasPos);
  }
  if (GameObject* o = pressed_.get()) {
    Selectable* s = SelectableOf(o);
    if (s) s->pressed = false;
    auto* rt = o->GetComponent<RectTransform>();
    // A cancelled touch, or a release outside the control, ends the press without a click.
    if (touch->phase == TouchPhase::Ended && s && s->interactable && rt && rt->Contains(canvasPos)) {
      if (auto* b = o->GetComponent<Button>()) b->Click();
      else if (auto* t = o->GetComponent<Toggle>()) t->Click();
    }
  }
  pressed_.reset();
  scroll_.reset();
  dragging_ = false;
  finger_ = -1;
}

}  // namespace engine
