#include "engine/ui/UiOrder.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(GameObject& o, bool clipped, Rect clip, std::vector<UiNode>& out) {
  if (!o.activeSelf() || o.destroyed()) return;
  out.push_back({&o, clipped, clip});
  if (o.GetComponent<RectMask>()) {
    if (auto* rt = o.GetComponent<RectTransform>()) {
      // Masks are axis-aligned in canvas space.
      Affine m = o.WorldMatrix();
      Rect r = rt->localRect();
      Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
      Rect mine{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
      clip = clipped ? Intersect(clip, mine) : mine;
      clipped = true;
    }
  }
  for (auto& ch : o.children()) Walk(*ch, clipped, clip, out);
}

}  // namespace

void CollectUi(World& world, std::vector<UiNode>& out) {
  std::vector<std::pair<int, GameObject*>> canvases;
  world.ForEachActive([&](GameObject& o) {
    if (auto* c = o.GetComponent<Canvas>(); c && c->isActiveAndEnabled()) {
      // Nested canvases draw with their outer canvas.
      for (GameObject* p = o.parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return;
      canvases.emplace_back(c->sortingOrder, &o);
    }
  });
  std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [order, o] : canvases) Walk(*o, false, {}, out);
}

}  // namespace engine
