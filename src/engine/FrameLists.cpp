#include "engine/FrameLists.h"

#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

enum Kind : std::uint8_t {
  kSprite = 1,
  kText = 2,
  kUiImage = 4,
  kCanvas = 8,
  kRect = 16,
  kMask = 32,
  kUpdates = 64,
  kKnown = 128,
};

}  // namespace

// A component's class never changes: it is asked once, not on every walk.
std::uint8_t FrameLists::KindsOf(const Behaviour& c) {
  if (c.kinds_ & kKnown) return c.kinds_;
  std::uint8_t k = kKnown;
  if (dynamic_cast<const SpriteRenderer*>(&c)) k |= kSprite;
  if (dynamic_cast<const Text*>(&c)) k |= kText;
  if (dynamic_cast<const UiImage*>(&c)) k |= kUiImage;
  if (dynamic_cast<const Canvas*>(&c)) k |= kCanvas;
  if (dynamic_cast<const RectTransform*>(&c)) k |= kRect;
  if (dynamic_cast<const RectMask*>(&c)) k |= kMask;
  if (c.HasOwnUpdate()) k |= kUpdates;
  c.kinds_ = k;
  return k;
}

void FrameLists::Rebuild(const World& world, std::uint64_t treeVersion) {
  updates.clear();
  worldDraws.clear();
  canvases.clear();
  ui.clear();
  graphics.clear();
  for (GameObject* root : world.roots()) Walk(*root, false, -1, false);
  version = treeVersion;
}

// One walk in hierarchy order, as the frame used to make three: what
// updates, what is drawn in the world, and what each canvas holds.
void FrameLists::Walk(GameObject& o, bool canvasAbove, int clipFrom, bool inUi) {
  if (o.destroyed() || !o.activeSelf()) return;
  // As GetComponent would find them: the first of each that is not destroyed.
  Canvas* ownCanvas = nullptr;
  RectTransform* rect = nullptr;
  bool hasMask = false;
  for (auto& c : o.components()) {
    if (c->destroyed()) continue;
    const std::uint8_t k = KindsOf(*c);
    if ((k & kCanvas) && !ownCanvas) ownCanvas = static_cast<Canvas*>(c.get());
    if ((k & kRect) && !rect) rect = static_cast<RectTransform*>(c.get());
    if (k & kMask) hasMask = true;
  }
  // A world text is one with no canvas on its object or above it.
  const bool underCanvas = canvasAbove || ownCanvas;
  for (auto& c : o.components()) {
    if (!c->enabled() || c->destroyed()) continue;
    const std::uint8_t k = KindsOf(*c);
    if (c->started_ && (k & kUpdates)) updates.push_back(c.get());
    if (k & kSprite)
      worldDraws.push_back({&o, static_cast<SpriteRenderer*>(c.get()), nullptr, nullptr});
    else if ((k & kText) && !underCanvas)
      worldDraws.push_back({&o, nullptr, static_cast<Text*>(c.get()), rect});
  }

  // Nested canvases draw with their outer canvas.
  const bool startsUi = !inUi && !canvasAbove && ownCanvas && ownCanvas->isActiveAndEnabled();
  std::size_t canvasIndex = canvases.size();
  if (startsUi) {
    canvases.push_back({ownCanvas, ui.size(), ui.size()});
    inUi = true;
    clipFrom = -1;
  }
  int childClip = clipFrom;
  if (inUi) {
    UiEntry e{&o, clipFrom, hasMask && rect, rect, graphics.size(), graphics.size()};
    for (auto& c : o.components()) {
      if (!c->enabled() || c->destroyed()) continue;
      const std::uint8_t k = KindsOf(*c);
      if (k & kUiImage)
        graphics.push_back({static_cast<UiImage*>(c.get()), nullptr});
      else if (k & kText)
        graphics.push_back({nullptr, static_cast<Text*>(c.get())});
    }
    e.graphicsEnd = graphics.size();
    if (e.mask) childClip = int(ui.size());
    ui.push_back(e);
  }
  for (auto& ch : o.children()) Walk(*ch, underCanvas, childClip, inUi);
  if (startsUi) canvases[canvasIndex].end = ui.size();
}

}  // namespace engine
