// The focus strip picker: it sits on an object with an engine::ScrollView and
// turns it into a paged row of items `ItemDistance` apart (the avatars of the
// statistics panel, the card designs and deck counts of the settings panel).
// A drag moves the row freely; on release it glides to the nearest item, or
// one item on when the swipe was short and quick. An endless row moves items
// that leave one side over to the other. Every frame it also gives the items
// their focus look: the item under the centre large and bright, the others
// small and dim, by `ScrollType`. The panels read that look to decide what is
// chosen; the picker itself writes nothing to the profile.
//
// Not to be confused with game::ui::extensions::HorizontalScrollSnap, the
// simple paging control of the menu pages and the table backgrounds.
//
// Scene set-up. Item i of a bounded row is centred when the content's local x
// is -i * ItemDistance: the scene opens the content at x = -ItemDistance (the
// row then shifts it onto its starting item) with a rectangle wide enough to
// reach from the first item to the last. An endless row opens the content at
// x = 0 with a rectangle wide enough never to meet its edge. The scroll
// view's own inertia is best off: the picker glides by itself.
//
// Expected items: `Profile` an image as child 2 (the dark overlay); `Deck`
// images as children 9, 10 and 11 (the overlay in three parts); `DeckCount`
// images followed by a text as the last child.
//
// Units: positions and `ItemDistance` are the content's local units (canvas
// pixels); the swipe thresholds are screen pixels; `_fastSwipeTarget` frames;
// `TransitionSpeed` is the share of the remaining way per second of game time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"

namespace game::ui {

// Where the focus look stands at content position x: the item under the
// centre, the neighbour it gives way to, and how far (0..1) it has given way.
struct Focus {
  std::int32_t current = 0;
  std::int32_t neighbour = 0;
  float t = 0.0f;
};
// Items `distance` apart (its whole part at least 1), `count` of them (at least 1).
Focus FocusAt(float x, float distance, std::int32_t count);

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// whatever the processor's rounding mode; saturated to the int32 range, 0 for NaN.
std::int32_t RoundHalfEven(double v);

class HorizontalScrollSnap : public engine::Component<HorizontalScrollSnap> {
 public:
  enum class ScrollTypeEnum : std::int32_t { Profile = 0, Deck = 1, DeckCount = 2 };

  // Check this to make an infinity scroll.
  bool IsInfinity = false;
  // Check this use to go next/pev item with small movement of mouse/touch.
  bool UseFastSwipe = true;
  // Item of the desired start index.
  std::int32_t StartingScreen = 0;
  // Distance between two items in scroll view.
  float ItemDistance = 7.5f;
  // Speed of scroll's transition speed.
  float TransitionSpeed = 7.5f;
  // Difference between beginning and of touch/mouse must be minimum this value to count as fast swipe.
  std::int32_t FastSwipeThresholdMin = 100;
  // Difference between beginning and of touch/mouse must be maximum this value to count as fast swipe.
  std::int32_t FastSwipeThresholdMax = 200;
  ScrollTypeEnum ScrollType = ScrollTypeEnum::Profile;

  // Initialisation; see the file comment for what the scene provides.
  void Awake() override;
  // Glide, frame count, focus look.
  void Update() override;

  // The scroll view's drags (subscribed at initialisation). Only the
  // pointer's present x is read, not the event.
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();
  // The scroll view moved (endless row): wraps items that left the row.
  void OnScroll(engine::Vec2 pos);

  // The item nearest the centre by content position: clamped to the items in
  // a bounded row; any integer in an endless row (the items wrap, the index does not).
  std::int32_t CurrentScreen() const;
  // The content position of the item nearest content position `start`.
  engine::Vec3 FindClosestFrom(engine::Vec3 start) const;
  // The non-negative remainder of a by b (b > 0).
  static std::int32_t Modulo(std::int32_t a, std::int32_t b);

  // Read by tests and the panels.
  std::int32_t currentScreen() const { return _currentScreen; }
  std::int32_t itemCount() const { return _itemCount; }
  bool gliding() const { return _lerp; }
  engine::Vec3 lerpTarget() const { return _lerpTarget; }
  std::int32_t fastSwipeCounter() const { return _fastSwipeCounter; }
  engine::GameObject* item(std::int32_t index) const;

 private:
  struct ItemLook {
    std::vector<engine::Ref<engine::UiImage>> images;  // what the look fades or greys
    engine::Ref<engine::Text> label;                   // DeckCount: the count
  };

  void ArrangeChildIndex();
  void DisableGridComponents();
  void ManageAnchors();
  void ManageScreenPositions();
  void StartFromProfile();
  void BeginDragSteps();
  void FindLooks();
  void ApplyFocus();
  void Look(std::int32_t index, float scale, float level);
  bool Endless() const { return IsInfinity && _itemCount >= 2; }
  engine::GameObject* Content() const { return _scrollContent.get(); }

  engine::Ref<engine::ScrollView> _scrollRect;
  engine::Vec3 _lerpTarget;
  engine::Vec2 _newAnchoredPosition;
  std::vector<engine::Ref<engine::GameObject>> _items;
  engine::Ref<engine::GameObject> _scrollContent;
  std::int32_t _currentScreen = 0;
  std::int32_t _itemCount = 0;
  std::int32_t _fastSwipeCounter = 0;
  std::int32_t _fastSwipeTarget = 30;
  float _toucPosBegin = 0.0f;
  float _disableMarginX = 0.0f;
  bool _lerp = false;
  bool _startDrag = true;
  bool _fastSwipeTimer = false;

  // The endless row's item under the centre at content x = 0 (its starting
  // item); 0 in a bounded row, whose item i is centred at x = -i * distance.
  std::int32_t _focusOffset = 0;
  std::vector<ItemLook> _looks;  // by item, found once at initialisation
};

}  // namespace game::ui
