/*
 * Runs a horizontal row of items that snaps to one item after a drag and highlights the item in
 * focus. Awake picks the opening item, places the row, caches the images to tint and hooks the
 * scroll view's events. A drag ends by setting _lerpTarget and _lerp, and Update then glides the
 * content there and refreshes the focus look every frame. An endless row also moves items from one
 * end to the other as the content travels. The content's x position is the shared state from which
 * the screen number, the snap target and the focus are worked out.
 */
#include "game/widgets/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/ProfileChoices.h"
#include "game/profile/UltimateController.h"
#include "game/scenes/SceneIndex.h"

namespace game::ui {
namespace {

using engine::GameObject;
using engine::Ref;

// Truncation toward zero, saturated to the int32 range; NaN gives 0, so a
// wild position can never make an undefined conversion.
std::int32_t Trunc(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return std::int32_t(v);
}

// The focus looks: the current item, its neighbour at transition t, and the rest.
struct LookRow {
  // A value at transition t is its start plus slope * t. The slopes are chosen so that t = 1 lands
  // on the rest look: 0.75 - 0.3 = 0.45 and -0.01 + 0.708 = 0.698.
  float currentScale, currentScaleSlope, currentLevel, currentLevelSlope;
  float restScale, restLevel;
};
// Profile and Deck fade a dark overlay (the level is its alpha); DeckCount
// greys the whole item (the level is the grey).
constexpr LookRow kOverlayLook{0.75f, -0.3f, -0.01f, 0.708f, 0.45f, 0.698f};
constexpr LookRow kGreyLook{0.55f, -0.17f, 1.0f, -0.608f, 0.38f, 0.392f};

engine::UiImage* ImageOfChild(const GameObject& item, int child) {
  if (child < 0 || child >= item.childCount()) return nullptr;
  return item.GetChild(child)->GetComponent<engine::UiImage>();
}

}  // namespace

// A tie is settled by rounding half the value and doubling it: 2.5 gives 2 * round(1.25) = 2, and
// 3.5 gives 2 * round(1.75) = 4.
std::int32_t RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  double r = std::round(v);  // halves away from zero
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return Trunc(r);
}

// The second % brings a negative remainder into 0 .. b - 1, so -1 over 5 gives 4. b must be
// positive.
std::int32_t HorizontalScrollSnap::Modulo(std::int32_t a, std::int32_t b) { return ((a % b) + b) % b; }

// Finds the item being left, the one being approached and how far the move has gone. With distance
// 400, five items and x = -500, current is 1, neighbour is 2 and t is (500 - 400) / 400 = 0.25. At
// x = +500 the row runs the other way: current 4, neighbour 3.
Focus FocusAt(float x, float distance, std::int32_t count) {
  Focus f;
  if (count < 1 || !std::isfinite(x)) return f;
  const double d = distance;
  const std::int32_t whole = std::max<std::int32_t>(1, Trunc(d));
  // Widened to 64 bits before the minus sign, since the lowest int32 that Trunc can give has no
  // positive counterpart in 32 bits.
  f.current = HorizontalScrollSnap::Modulo(Trunc(double(-std::int64_t(Trunc(x))) / d), count);
  f.neighbour = HorizontalScrollSnap::Modulo(x <= 0.0f ? f.current + 1 : f.current - 1, count);
  const double p = std::fabs(double(x));
  const std::int32_t q = Trunc(p) / whole;
  const double a = d * q, b = d * (double(q) + 1.0);
  f.t = a == b ? 0.0f : float(std::clamp((p - a) / (b - a), 0.0, 1.0));
  return f;
}

// Gives null for an index outside the list, so callers test the result before using it.
engine::GameObject* HorizontalScrollSnap::item(std::int32_t index) const {
  if (index < 0 || index >= std::int32_t(_items.size())) return nullptr;
  return _items[std::size_t(index)].get();
}

// The order matters: the distance is made usable before anything divides by it, and StartingScreen
// is settled from the profile and the bounds before the items are placed. The callbacks are hooked
// last, once the row is ready.
void HorizontalScrollSnap::Awake() {
  _scrollRect = Ref<engine::ScrollView>(gameObject()->GetComponent<engine::ScrollView>());
  if (!_scrollRect || !_scrollRect->content) {
    engine::LogError("scroll snap: " + gameObject()->name + " has no scroll view with a content");
    return;
  }
  // The focus look divides by the distance's whole part.
  if (!(ItemDistance >= 1.0f) || !std::isfinite(ItemDistance)) {
    engine::LogError("scroll snap: " + gameObject()->name + " has item distance " +
                     std::to_string(ItemDistance) + "; it uses 1");
    ItemDistance = 1.0f;
  }
  _scrollContent = _scrollRect->content;
  _items.clear();
  for (const auto& child : Content()->children()) _items.emplace_back(child.get());
  _itemCount = std::int32_t(_items.size());
  if (StartingScreen >= _itemCount)
    engine::LogError("StartingScreen must be smaller or equal to item count in scroll view content");
  if (world().activeScene() == kMenuScene) StartFromProfile();
  // A bounded row opened past its ends would show no item while the look
  // (which wraps) lit one: it opens on the nearest end instead.
  if (!Endless() && _itemCount > 0 && (StartingScreen < 0 || StartingScreen >= _itemCount)) {
    const std::int32_t nearest = std::clamp(StartingScreen, 0, _itemCount - 1);
    engine::LogError("scroll snap: " + gameObject()->name + " cannot open on item " +
                     std::to_string(StartingScreen) + " of " + std::to_string(_itemCount) +
                     "; it opens on item " + std::to_string(nearest));
    StartingScreen = nearest;
  }
  if (IsInfinity && _itemCount < 2)
    engine::LogInfo("scroll snap: " + gameObject()->name + " has fewer than two items; it does not wrap");
  _lerp = false;
  DisableGridComponents();
  ManageAnchors();
  ManageScreenPositions();
  FindLooks();

  // The callbacks hold a Ref and test it, so an event that arrives after this component is gone
  // does nothing.
  Ref<HorizontalScrollSnap> self(this);
  if (Endless())
    _scrollRect->onValueChanged.push_back([self](engine::Vec2 pos) {
      if (auto* s = self.get()) s->OnScroll(pos);
    });
  _scrollRect->onBeginDrag.push_back([self](const engine::DragEvent&) {
    if (auto* s = self.get()) s->OnBeginDrag();
  });
  _scrollRect->onDrag.push_back([self](const engine::DragEvent&) {
    if (auto* s = self.get()) s->OnDrag();
  });
  _scrollRect->onEndDrag.push_back([self](const engine::DragEvent&) {
    if (auto* s = self.get()) s->OnEndDrag();
  });
}

// Overrides StartingScreen with the player's saved choice. Without a profile, or when no item
// matches the avatar or deck count, the configured value stays. Decks are numbered from 1, so deck
// 3 opens item 2.
void HorizontalScrollSnap::StartFromProfile() {
  const auto* profile = UltimateController::Instance();
  if (!profile) return;
  switch (ScrollType) {
    case ScrollTypeEnum::Profile:
      if (auto at = AvatarItem(profile->character)) StartingScreen = *at;
      break;
    case ScrollTypeEnum::Deck:
      StartingScreen = profile->currentDeck - 1;
      break;
    case ScrollTypeEnum::DeckCount:
      if (auto at = DeckCountItem(profile->deckCount)) StartingScreen = *at;
      break;
  }
}

// Half the row's full width: five items 400 apart give 1000, the distance from the view's origin
// past which ArrangeChildIndex wraps an item.
void HorizontalScrollSnap::DisableGridComponents() {
  // The engine has no automatic layouts that could move the items back; only
  // the wrap margin is left to work out.
  _disableMarginX = ItemDistance * float(_itemCount) * 0.5f;
}

void HorizontalScrollSnap::ManageAnchors() {
  // Items already hang from the content's origin, and the content's own
  // rectangle (its pivot) only bounds the drag: nothing to re-anchor.
}

// An endless row puts the starting item at the content's origin and spreads the others to both
// sides. With five items starting on 3, items 3 and 4 go to 0 and d, and items 2, 1 and 0 to -d,
// -2d and -3d; the wrap then evens out the sides.
void HorizontalScrollSnap::ManageScreenPositions() {
  GameObject* content = Content();
  const std::int32_t n = _itemCount;
  const float d = ItemDistance;
  if (Endless()) {
    const std::int32_t s = StartingScreen;
    std::int32_t placed = 0;
    for (std::int32_t k = 0; placed < std::max(1, n / 2); ++k, ++placed)
      if (auto* it = item(Modulo(s + k, n))) it->localPosition = {d * float(k), 0.0f, 0.0f};
    for (std::int32_t k = 1; placed < n; ++k, ++placed)
      if (auto* it = item(Modulo(s - k, n))) it->localPosition = {-d * float(k), 0.0f, 0.0f};
    _currentScreen = s;
    // FocusAt counts from the item at the origin, which here is the starting item and not item 0;
    // ApplyFocus adds this offset to get the real index.
    _focusOffset = Modulo(s, n);
    ArrangeChildIndex();
    return;
  }
  for (std::int32_t i = 0; i < n; ++i)
    if (auto* it = item(i)) it->localPosition = {d * float(i), 0.0f, 0.0f};
  // Added to the position the content already has. Item i is centred when the content stands at -d
  // * i, so the row opens on StartingScreen only if the content stood at -d before.
  content->localPosition.x += -d * float(StartingScreen - 1);
  _focusOffset = 0;
}

void HorizontalScrollSnap::ArrangeChildIndex() {
  GameObject* content = Content();
  if (!content || !Endless()) return;
  const engine::Affine toView = content->LocalMatrix();
  const float span = ItemDistance * float(_itemCount);
  // Wrapping changes positions and sibling order but never the order of _items, so an item's index
  // stays the same for the looks and the focus.
  for (const auto& ref : _items) {
    GameObject* it = ref.get();
    if (!it) continue;
    // Measured in the view's frame, because an item's own position does not change while the
    // content scrolls. An item moves by at most one span per call.
    const float x = toView.Apply(it->localPosition.xy()).x;
    if (x > _disableMarginX) {
      _newAnchoredPosition = {it->localPosition.x - span, it->localPosition.y};
      it->localPosition.x = _newAnchoredPosition.x;
      // The last child becomes the first: every other one moves behind it.
      const int count = content->childCount();
      for (int i = 0; i < count - 1; ++i) content->GetChild(0)->SetAsLastSibling();
    } else if (x < -_disableMarginX) {
      _newAnchoredPosition = {it->localPosition.x + span, it->localPosition.y};
      it->localPosition.x = _newAnchoredPosition.x;
      if (content->childCount() > 0) content->GetChild(0)->SetAsLastSibling();
    }
  }
}

void HorizontalScrollSnap::OnScroll(engine::Vec2) { ArrangeChildIndex(); }

// With items 400 apart, x = -820 gives 2.05 and so screen 2. In an endless row the result is the
// number of steps from the opening position, and may be negative or larger than the item count.
std::int32_t HorizontalScrollSnap::CurrentScreen() const {
  const GameObject* content = Content();
  if (!content || _itemCount < 1) return _currentScreen;
  const std::int32_t k = RoundHalfEven(-double(content->localPosition.x) / ItemDistance);
  return Endless() ? k : std::clamp(k, 0, _itemCount - 1);
}

engine::Vec3 HorizontalScrollSnap::FindClosestFrom(engine::Vec3 start) const {
  std::int32_t k = RoundHalfEven(double(start.x) / ItemDistance);
  // The content moves left as the screen number rises, so the allowed range is 1 - count to 0. The
  // inner min keeps the lower bound from passing the upper one when the row is empty.
  if (!Endless()) k = std::clamp(k, std::min(0, 1 - _itemCount), 0);
  return {float(k) * ItemDistance, 0.0f, 0.0f};
}

void HorizontalScrollSnap::BeginDragSteps() {
  _fastSwipeCounter = 0;
  _fastSwipeTimer = true;
  // Read afresh from the content, because a fast swipe steps from this number and turns it
  // straight into a target position.
  _currentScreen = CurrentScreen();
  _toucPosBegin = world().input.pointerPosition().x;
}

void HorizontalScrollSnap::OnBeginDrag() { BeginDragSteps(); }

void HorizontalScrollSnap::OnDrag() {
  _lerp = false;  // the content follows the finger through the scroll view
  // OnEndDrag sets the flag again, so the first move of the next drag restarts the frame count and
  // the start position.
  if (_startDrag) {
    BeginDragSteps();
    _startDrag = false;
  }
}

void HorizontalScrollSnap::OnEndDrag() {
  GameObject* content = Content();
  if (!content) return;
  _startDrag = true;
  const float d = _toucPosBegin - world().input.pointerPosition().x;  // > 0: the finger went left
  if (UseFastSwipe) {
    _fastSwipeTimer = false;
    const float size = std::fabs(d);
    // A fast swipe must be short in frames and strictly between the two lengths. It moves one item
    // whatever its length: from screen 2 a swipe to the left targets screen 3, at -1200 for a
    // distance of 400. Any other drag settles on the nearest item.
    if (_fastSwipeCounter <= _fastSwipeTarget && float(FastSwipeThresholdMin) < size &&
        size < float(FastSwipeThresholdMax)) {
      _lerp = true;
      if (d > 0)
        _currentScreen = Endless() ? _currentScreen + 1 : std::min(_currentScreen + 1, _itemCount - 1);
      else if (d < 0)
        _currentScreen = Endless() ? _currentScreen - 1 : std::max(_currentScreen - 1, 0);
      _lerpTarget = {-float(_currentScreen) * ItemDistance, 0.0f, 0.0f};
      return;
    }
  }
  _lerp = true;
  _lerpTarget = FindClosestFrom(content->localPosition);
  // Rounds the same content position as FindClosestFrom did, so the screen number and the glide's
  // target agree.
  _currentScreen = CurrentScreen();
}

void HorizontalScrollSnap::Update() {
  GameObject* content = Content();
  if (!content) return;
  if (_lerp) {
    // Capped at 1 so that a long frame lands on the target and does not overshoot it.
    const float f = std::clamp(TransitionSpeed * world().time.deltaTime, 0.0f, 1.0f);
    content->localPosition = engine::Lerp(content->localPosition, _lerpTarget, f);
    // Each step covers only a fraction of what is left, so the glide is ended once the rest is too
    // small to see.
    if ((content->localPosition - _lerpTarget).Length() < 0.005f) _lerp = false;
    // The scroll view tells of its own moves only; the glide's wrap here.
    ArrangeChildIndex();
  }
  // Counts frames, not seconds, from the start of a drag until its end.
  if (_fastSwipeTimer) ++_fastSwipeCounter;
  ApplyFocus();
}

void HorizontalScrollSnap::FindLooks() {
  // Kept the same length as _items, since Look uses one index for both.
  _looks.assign(_items.size(), {});
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const GameObject* it = _items[i].get();
    if (!it) continue;
    ItemLook& look = _looks[i];
    switch (ScrollType) {
      case ScrollTypeEnum::Profile:
        if (auto* overlay = ImageOfChild(*it, 2)) look.images.emplace_back(overlay);
        break;
      case ScrollTypeEnum::Deck:
        for (int child : {9, 10, 11})
          if (auto* overlay = ImageOfChild(*it, child)) look.images.emplace_back(overlay);
        break;
      case ScrollTypeEnum::DeckCount:
        for (int c = 0; c < it->childCount(); ++c)
          if (auto* image = it->GetChild(c)->GetComponent<engine::UiImage>()) look.images.emplace_back(image);
        // The label is looked for on the last child only, so the order of an item's children
        // matters.
        if (it->childCount() > 0)
          look.label = Ref<engine::Text>(it->GetChild(it->childCount() - 1)->GetComponent<engine::Text>());
        break;
    }
    if (look.images.empty() && !look.label)
      engine::LogError("scroll snap: item " + std::to_string(i) + " of " + gameObject()->name +
                       " has nothing for its focus look");
  }
}

// Scales the item in every case, then either greys its images and label or sets the overlay's
// alpha. An item without cached images still gets its scale.
void HorizontalScrollSnap::Look(std::int32_t index, float scale, float level) {
  GameObject* it = item(index);
  if (!it) return;
  it->localScale = {scale, scale, 1.0f};
  ItemLook& look = _looks[std::size_t(index)];
  if (ScrollType == ScrollTypeEnum::DeckCount) {
    const engine::Color grey{level, level, level, 1.0f};
    for (auto& image : look.images)
      if (auto* i = image.get()) i->color = grey;
    if (auto* label = look.label.get()) label->color = grey;
    return;
  }
  // The overlay's parts all take the colour of its first part.
  engine::UiImage* first = look.images.empty() ? nullptr : look.images.front().get();
  if (!first) return;
  const engine::Color tint = first->color.WithAlpha(level);
  for (auto& image : look.images)
    if (auto* i = image.get()) i->color = tint;
}

void HorizontalScrollSnap::ApplyFocus() {
  const GameObject* content = Content();
  if (!content || _itemCount < 1) return;
  Focus f = FocusAt(content->localPosition.x, ItemDistance, _itemCount);
  // For a row opened on item 3 of 5 with the content at -100 and distance 400, FocusAt gives 0 and
  // 1, which become items 3 and 4. At t = 0.25 their scales are 0.675 and 0.525.
  f.current = Modulo(f.current + _focusOffset, _itemCount);
  f.neighbour = Modulo(f.neighbour + _focusOffset, _itemCount);
  const LookRow& row = ScrollType == ScrollTypeEnum::DeckCount ? kGreyLook : kOverlayLook;
  const float t = f.t;
  Look(f.current, row.currentScale + row.currentScaleSlope * t, row.currentLevel + row.currentLevelSlope * t);
  // The neighbour moves the other way, from the rest look to the current one.
  Look(f.neighbour, row.restScale - row.currentScaleSlope * t, row.restLevel - row.currentLevelSlope * t);
  // The others are written every frame too, so an item that has just left the focus goes back to
  // the rest look.
  for (std::int32_t i = 0; i < _itemCount; ++i)
    if (i != f.current && i != f.neighbour) Look(i, row.restScale, row.restLevel);
}

}  // namespace game::ui
