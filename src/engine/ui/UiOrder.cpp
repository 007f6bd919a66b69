/*
 * Flattens the frame's UI entries into one list in drawing order, giving each element the clip
 * rectangle in force at its place. CollectUi sorts the canvases, walks each one's range of entries
 * and carries the mask rectangles down from parent to child by index.
 */
#include "engine/ui/UiOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Clamping makes rectangles that do not meet empty instead of negative: x 0..10 against 20..30
  // gives a width of max(0, 10 - 20) = 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// Nodes are appended, so `out` is not emptied here. The stable sort keeps canvases of equal order
// in list order. A mask must come before the entries whose clipFrom names it, since they read its
// slot in `below`.
void CollectUi(const FrameLists& lists, std::vector<UiNode>& out) {
  std::vector<const FrameLists::UiCanvas*> canvases;
  canvases.reserve(lists.canvases.size());
  for (auto& c : lists.canvases) canvases.push_back(&c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto* a, auto* b) { return a->canvas->sortingOrder < b->canvas->sortingOrder; });
  // What each mask leaves visible below it (by index in lists.ui).
  std::vector<Rect> below(lists.ui.size());
  for (const FrameLists::UiCanvas* canvas : canvases) {
    for (std::size_t i = canvas->begin; i < canvas->end; ++i) {
      const FrameLists::UiEntry& e = lists.ui[i];
      const bool clipped = e.clipFrom >= 0;
      const Rect clip = clipped ? below[std::size_t(e.clipFrom)] : Rect{};
      out.push_back({e.object, clipped, clip, &e});
      if (!e.mask) continue;
      // Masks are axis-aligned in canvas space.
      Affine m = e.object->WorldMatrix();
      Rect r = e.rect->localRect();
      Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
      // A negative scale swaps the corners, hence the min and fabs.
      Rect mine{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
      below[i] = clipped ? Intersect(clip, mine) : mine;
    }
  }
}

}  // namespace engine
