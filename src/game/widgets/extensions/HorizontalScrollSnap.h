// The simple paging control: it sits on an object with an engine::ScrollView
// whose content holds one child per page, lays the pages out side by side
// `PageStep` canvas units apart, lets the player drag the content and glides
// it to the nearest page when the drag ends; a short quick drag turns exactly
// one page. It draws nothing: the strips that carry it (the menu pages, the
// themed tables, the table's background choice) work out their own looks
// from the content's position.
//
// Not to be confused with game::ui::HorizontalScrollSnap, the picker with its
// own focus effect (avatars, card designs, deck counts).
//
// It opens on the page of the player's present choice: in the menu by the
// first flag set (deck, profile, deckCount, tables), at the table on the
// background `currentBg`; anywhere else on page 1. The page is clamped to the
// pages there are (an out-of-range choice is logged).
//
// Units: positions are the content's local position in canvas units
// (reference pixels); frame counts are frames; speeds are per second of game time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"

namespace game::ui::extensions {

class HorizontalScrollSnap : public engine::Component<HorizontalScrollSnap> {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // Which choice of the profile the strip opens on (in the menu scene).
  bool profile = false;
  bool deck = false;
  bool deckCount = false;
  bool tables = false;

  ObjectRef Pagination;              // may be empty: one child with a Toggle per page
  ObjectRef NextButton, PrevButton;  // may be empty: buttons that turn one page
  float transitionSpeed = 7.5f;
  bool UseFastSwipe = true;
  std::int32_t FastSwipeThreshold = 100;  // canvas units the content must move
  std::int32_t StartingScreen = 0;
  std::int32_t PageStep = 0;  // 0: three times the view's width
  bool fastSwipe = false;     // the last drag was a fast swipe
  // The mouse wheel (or a trackpad's sideways scroll) over the strip turns
  // one page a notch, as the page buttons do.
  bool wheelTurnsPages = true;

  // The page turned to last, by a button or the end of a drag.
  std::int32_t CurrentPage() const { return _currentScreen; }
  std::int32_t pageCount() const { return _screens; }
  bool gliding() const { return _lerp; }
  // The content's local position at which each page is in view.
  const std::vector<engine::Vec3>& positions() const { return _positions; }

  // Turn one page and record it as current; raise ScreenChanged in any case.
  void NextScreen();
  void PreviousScreen();
  // Glide to a page (0 .. pages - 1; others are ignored) without recording it.
  void GoToScreen(std::int32_t screenIndex);
  // Glide one page on or back without recording it (the fast swipe's turn).
  void NextScreenCommand();
  void PrevScreenCommand();
  // The page nearest the content's position, recorded as current.
  std::int32_t CurrentScreen();
  // The page position nearest `start` (ties keep the earlier page). The
  // control's own positions are searched, whatever list is passed.
  engine::Vec3 FindClosestFrom(engine::Vec3 start, const std::vector<engine::Vec3>& positions) const;
  // The page whose position `pos` is, or 0.
  std::int32_t GetPageforPosition(engine::Vec3 pos) const;
  void ChangeBulletsInfo(std::int32_t currentScreen);
  // Lays the pages out and measures where each one is in view.
  void DistributePages();
  // A page added at the end, or the page at `index` taken out (returned,
  // now at the scene root; nullptr when there was none).
  void AddChild(engine::GameObject* page);
  engine::GameObject* RemoveChild(std::int32_t index);

  // Raised when the page may have changed. Returns an id for removing it.
  int AddScreenChangedListener(std::function<void()> listener);
  void RemoveScreenChangedListener(int id);

  // The drag of the scroll view (subscribed at start).
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::GameObject* Content() const;
  float ViewWidth() const;
  // The scroll view's normalised position for page `index` of `_screens`.
  float NormalizedFor(std::int32_t index) const;
  void RaiseScreenChanged();
  void TurnByWheel();

  engine::Ref<engine::ScrollView> _scroll_rect;
  std::int32_t _screens = 1;
  bool _fastSwipeTimer = false;
  std::int32_t _fastSwipeCounter = 0;
  std::int32_t _fastSwipeTarget = 30;
  std::vector<engine::Vec3> _positions;
  engine::Vec3 _lerp_target;
  bool _lerp = false;
  bool _startDrag = true;
  engine::Vec3 _startPosition;
  std::int32_t _currentScreen = 0;
  std::vector<std::pair<int, std::function<void()>>> screenChanged_;
  int nextListener_ = 1;
};

}  // namespace game::ui::extensions
