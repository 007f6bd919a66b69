/*
 * Hit testing, state tints, clicks and scrolling for UI components. A scroll view moves its
 * content's local position within the limits that Range works out: BeginDrag records the starting
 * point, Drag places the content from there and measures a velocity, and after EndDrag the Update
 * step glides on or springs back. Position changes made here are reported through Notify. Handler
 * lists are copied before they are called.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {

bool RectTransform::Contains(Vec2 point) const {
  Affine m = gameObject()->WorldMatrix();
  // An object scaled to nothing has no inverse matrix and contains no point.
  if (!m.Invertible()) return false;
  Vec2 local = m.Inverse().Apply(point);
  return localRect().Contains(local);
}

void Selectable::UpdateLook(GameObject& self) {
  Color tint = !interactable ? disabledTint : pressed ? pressedTint : Color{1, 1, 1, 1};
  const std::uint64_t tree = self.world().treeVersion_;
  // The cached graphics are plain pointers, good only while the tree version stands still; adding
  // or removing a graphic must change that version.
  if (tree != graphicsTree_) {
    graphicsTree_ = tree;
    graphics_.clear();
    for (auto& c : self.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get())) graphics_.push_back(g);
  }
  for (Graphic* g : graphics_) g->stateTint = tint;
}

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  ++clicks_;
  auto handlers = onClick;  // a handler may add or remove others
  for (auto& fn : handlers) fn();
}

void Toggle::SetIsOn(bool on, bool notify) {
  // Setting the current value again calls no handlers, so a handler that sets the same value back
  // does not loop.
  if (isOn_ == on) return;
  isOn_ = on;
  ShowGraphic();
  if (!notify) return;
  auto handlers = onValueChanged;
  for (auto& fn : handlers) fn(on);
}

void Toggle::ShowGraphic() {
  if (auto* g = graphic.get()) g->SetActive(isOn_);
}

// ---- scroll view ----

void ScrollView::Range(Vec2& min, Vec2& max) const {
  min = max = {};
  auto* view = gameObject()->GetComponent<RectTransform>();
  GameObject* c = content.get();
  auto* crt = c ? c->GetComponent<RectTransform>() : nullptr;
  if (!view || !crt) return;
  Rect v = view->localRect();
  Rect r = crt->localRect();
  Vec2 s{c->localScale.x, c->localScale.y};
  float cw = r.w * s.x, ch = r.h * s.y, cx = r.x * s.x, cy = r.y * s.y;
  // Content edges may not come inside the viewport's edges.
  max.x = v.x - cx;
  // For a viewport 0..100 and content 0..300, x runs from -200 to 0. Content 60 wide would give 40
  // here, so the min pins it to the left edge.
  min.x = std::min(max.x, v.x + v.w - (cx + cw));
  // Short content is held to the top: 60 high in a viewport of 100, both limits become 40.
  max.y = std::max(v.y + v.h - (cy + ch), v.y - cy);
  min.y = v.y + v.h - (cy + ch);
  if (ch <= v.h) min.y = max.y = v.y + v.h - (cy + ch);
}

Vec2 ScrollView::normalizedPosition() const {
  GameObject* c = content.get();
  if (!c) return {};
  Vec2 mn, mx;
  Range(mn, mx);
  Vec2 p = c->localPosition.xy();
  float nx = mx.x > mn.x ? (mx.x - p.x) / (mx.x - mn.x) : 0.0f;
  // Here 0 shows the content's top and 1 its bottom, while x runs from left to right. An axis with
  // no room to scroll reads 0.
  float ny = mx.y > mn.y ? (p.y - mn.y) / (mx.y - mn.y) : 0.0f;
  return {nx, ny};
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
  GameObject* c = content.get();
  if (!c) return;
  Vec2 mn, mx;
  Range(mn, mx);
  if (horizontal) c->localPosition.x = mx.x - n.x * (mx.x - mn.x);
  if (vertical) c->localPosition.y = mn.y + n.y * (mx.y - mn.y);
  Notify();
}

void ScrollView::Notify() {
  Vec2 n = normalizedPosition();
  // The value is stored before the handlers run, so one that sets the same position again ends
  // here.
  if (n == lastNotified_) return;
  lastNotified_ = n;
  auto handlers = onValueChanged;
  for (auto& fn : handlers) fn(n);
}

void ScrollView::BeginDrag(Vec2 pos) {
  GameObject* c = content.get();
  if (!c) return;
  dragging_ = true;
  velocity = {};
  dragStartContent_ = c->localPosition.xy();
  dragStartPointer_ = pos;
  lastPointer_ = pos;
  DragEvent e{pos, {}};
  auto handlers = onBeginDrag;
  for (auto& fn : handlers) fn(e);
}

namespace {
// Past the edge the content follows the finger ever more reluctantly.
float RubberBand(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches the view size without reaching it: 100 past the edge of a 200 view gives (1 - 1 /
  // 1.275) * 200, about 43.
  return (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}
}  // namespace

void ScrollView::Drag(Vec2 pos, Vec2 delta) {
  GameObject* c = content.get();
  if (!c || !dragging_) return;
  auto* view = gameObject()->GetComponent<RectTransform>();
  Vec2 mn, mx;
  Range(mn, mx);
  // The content moves in the view's own units: under a scaled view (a strip
  // drawn larger than its layout) it still stays under the finger.
  Vec3 scale = gameObject()->lossyScale();
  // Measured from the start of the drag, not added up from deltas, so the content returns to the
  // same place under the finger even after being past an edge. In a view scaled by 2, 100 of
  // finger travel moves it 50.
  Vec2 moved = pos - dragStartPointer_;
  if (scale.x != 0) moved.x /= scale.x;
  if (scale.y != 0) moved.y /= scale.y;
  Vec2 target = dragStartContent_ + moved;
  auto clampAxis = [](float v, float lo, float hi, float size) {
    if (v > hi) return hi + RubberBand(v - hi, size);
    if (v < lo) return lo + RubberBand(v - lo, size);
    return v;
  };
  Vec2 vs = view ? view->size : Vec2{1, 1};
  Vec2 prev = c->localPosition.xy();
  if (horizontal) c->localPosition.x = clampAxis(target.x, mn.x, mx.x, vs.x);
  if (vertical) c->localPosition.y = clampAxis(target.y, mn.y, mx.y, vs.y);
  float dt = world().time.unscaledDeltaTime;
  if (dt > 0) {
    Vec2 v = (c->localPosition.xy() - prev) * (1.0f / dt);
    // Smoothed over frames: a step of 0.02 s takes a fifth of the new speed, and one of 0.1 s or
    // more takes all of it.
    velocity =
        Vec2{Lerp(velocity.x, v.x, std::min(1.0f, dt * 10)), Lerp(velocity.y, v.y, std::min(1.0f, dt * 10))};
  }
  lastPointer_ = pos;
  DragEvent e{pos, delta};
  auto handlers = onDrag;
  for (auto& fn : handlers) fn(e);
  Notify();
}

void ScrollView::EndDrag(Vec2 pos) {
  if (!dragging_) return;
  // The velocity is kept, and Update carries on from it.
  dragging_ = false;
  DragEvent e{pos, {}};
  auto handlers = onEndDrag;
  for (auto& fn : handlers) fn(e);
}

void ScrollView::Update() {
  GameObject* c = content.get();
  if (!c || dragging_) return;
  float dt = world().time.unscaledDeltaTime;
  if (dt <= 0) return;
  Vec2 mn, mx;
  Range(mn, mx);
  Vec2 p = c->localPosition.xy();
  auto axis = [&](float& pos, float& vel, float lo, float hi, bool on) {
    if (!on) {
      vel = 0;
      return;
    }
    if (pos > hi || pos < lo) {
      // Spring back inside, as a critically damped spring.
      float edge = pos > hi ? hi : lo;
      // The share of the gap closed in this step: with elasticity 0.1 and dt 0.02 it is 1 -
      // exp(-0.4), about a third. The floor avoids dividing by zero when elasticity is 0.
      float k = 1.0f - std::exp(-dt / std::max(elasticity, 1e-3f) * 2.0f);
      pos = Lerp(pos, edge, k);
      if (std::fabs(pos - edge) < 0.5f) pos = edge;
      vel = 0;
    } else if (inertia && vel != 0) {
      // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
      // half a second turns 1000 into 500. A glide that crosses an edge is sprung back from the
      // next step on.
      vel *= std::pow(decelerationRate, dt);
      if (std::fabs(vel) < 1.0f) vel = 0;
      pos += vel * dt;
    } else {
      vel = 0;
    }
  };
  axis(p.x, velocity.x, mn.x, mx.x, horizontal);
  axis(p.y, velocity.y, mn.y, mx.y, vertical);
  if (p.x != c->localPosition.x || p.y != c->localPosition.y) {
    c->localPosition.x = p.x;
    c->localPosition.y = p.y;
    Notify();
  }
}

}  // namespace engine
