/*
 * Pages the content of a scroll view. Awake picks the opening page, Start measures the pages and
 * subscribes to buttons and drags, and Update then moves the content toward `_lerp_target` while
 * `_lerp` is set. Buttons, wheel and drags only choose a target from `_positions`, which
 * DistributePages fills. `_currentScreen` is written at once by NextScreen and PreviousScreen, but
 * after GoToScreen and the two Command methods it follows only when the glide is nearly over.
 * Start has to find the scroll view first, since Content() is null until then.
 */
#include "game/widgets/extensions/HorizontalScrollSnap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "game/profile/UltimateController.h"
#include "game/scenes/SceneIndex.h"

namespace game::ui::extensions {
namespace {

// The avatars in the order of the avatar strip's pages.
constexpr std::array<std::string_view, 12> kAvatarPages = {"b1", "g1", "b2", "g2", "b3", "g3",
                                                           "b4", "g4", "b5", "g5", "b6", "g6"};
// A profile with 6 decks opens on index 3; a count not listed, such as 3, leaves StartingScreen as
// it was.
constexpr std::array<std::int32_t, 5> kDeckCountPages = {1, 2, 4, 6, 8};

// Truncation toward zero; a width with no integer value (infinite, not a
// number, out of range) gives the smallest integer, as the hardware's own
// conversion does, instead of undefined behaviour.
std::int32_t TruncToInt32(float v) {
  // Written as a negated "less than" so that a NaN, which fails every comparison, lands here too.
  // 2147483648 is 2^31, the first float too large for the result.
  if (!(std::fabs(v) < 2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
  return std::int32_t(v);
}

}  // namespace

// Null before Start or when the scroll view has no content; the callers take that as nothing to
// do.
engine::GameObject* HorizontalScrollSnap::Content() const {
  return _scroll_rect ? _scroll_rect->content.get() : nullptr;
}

float HorizontalScrollSnap::ViewWidth() const {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  return rect ? rect->size.x : 0.0f;
}

float HorizontalScrollSnap::NormalizedFor(std::int32_t index) const {
  // A single page has no range to be placed in: it stands at the start.
  if (_screens < 2) return 0.0f;
  // With five pages, index 2 gives 2 / 4 = 0.5 and the last index gives exactly 1.
  return float(index) / float(_screens - 1);
}

// Only sets StartingScreen; Start checks it once the pages have been counted. Deck, table and
// background numbers count from 1 in the profile and pages from 0, hence the - 1. Without a
// player, or with a choice that is not in its list, the preset StartingScreen stays.
void HorizontalScrollSnap::Awake() {
  auto* player = UltimateController::Instance();
  const int scene = world().activeScene();
  if (scene == kMenuScene) {
    if (!player) return;
    if (deck) {
      StartingScreen = player->currentDeck - 1;
    } else if (profile) {
      auto at = std::find(kAvatarPages.begin(), kAvatarPages.end(), player->character);
      if (at != kAvatarPages.end()) StartingScreen = std::int32_t(at - kAvatarPages.begin());
    } else if (deckCount) {
      auto at = std::find(kDeckCountPages.begin(), kDeckCountPages.end(), player->deckCount);
      if (at != kDeckCountPages.end()) StartingScreen = std::int32_t(at - kDeckCountPages.begin());
    } else if (tables) {
      StartingScreen = player->lastTablePlayed - 1;
    }
  } else if (scene == kTableScene) {
    if (player) StartingScreen = player->currentBg - 1;
  } else {
    StartingScreen = 1;
  }
}

void HorizontalScrollSnap::Start() {
  _scroll_rect = engine::Ref<engine::ScrollView>(gameObject()->GetComponent<engine::ScrollView>());
  if (!_scroll_rect || !Content()) {
    engine::LogError("paging: " + gameObject()->name + " has no scroll view with a content to page");
    return;
  }
  // A step set beforehand is kept. Otherwise a view 720 wide puts the pages 2160 apart.
  if (PageStep == 0) PageStep = 3 * TruncToInt32(ViewWidth());
  DistributePages();

  // A choice beyond the pages there are (a damaged save) opens on the nearest page.
  const std::int32_t last = std::max(_screens - 1, 0);
  // Needs the `_screens` that DistributePages has just counted. `last` is held at 0 or more, so
  // the clamp has a valid range even for an empty content.
  if (StartingScreen < 0 || StartingScreen > last) {
    const std::int32_t clamped = std::clamp(StartingScreen, 0, last);
    engine::LogError("paging: " + gameObject()->name + " was to open on page " +
                     std::to_string(StartingScreen) + " of " + std::to_string(_screens) +
                     "; it opens on page " + std::to_string(clamped));
    StartingScreen = clamped;
  }

  _lerp = false;
  _currentScreen = StartingScreen;
  // Measuring left the scroll view on the last page, so the opening page has to be set after the
  // layout.
  _scroll_rect->SetHorizontalNormalizedPosition(NormalizedFor(_currentScreen));
  ChangeBulletsInfo(_currentScreen);

  // The callbacks hold this Ref instead of `this` and do nothing once it yields null.
  engine::Ref<HorizontalScrollSnap> self(this);
  if (auto* next = NextButton ? NextButton->GetComponent<engine::Button>() : nullptr)
    next->AddListener([self] {
      if (auto* s = self.get()) s->NextScreen();
    });
  if (auto* prev = PrevButton ? PrevButton->GetComponent<engine::Button>() : nullptr)
    prev->AddListener([self] {
      if (auto* s = self.get()) s->PreviousScreen();
    });
  _scroll_rect->onBeginDrag.push_back([self](const engine::DragEvent&) {
    if (auto* s = self.get()) s->OnBeginDrag();
  });
  _scroll_rect->onDrag.push_back([self](const engine::DragEvent&) {
    if (auto* s = self.get()) s->OnDrag();
  });
  _scroll_rect->onEndDrag.push_back([self](const engine::DragEvent&) {
    if (auto* s = self.get()) s->OnEndDrag();
  });
}

void HorizontalScrollSnap::DistributePages() {
  engine::GameObject* content = Content();
  if (!content) return;
  const auto& pages = content->children();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    engine::Vec3& at = pages[i]->localPosition;
    at = {float(PageStep) * float(i), 0.0f, at.z};
  }
  // The content spans the view plus the row of pages, from half a view left
  // of the first page: each page can then be brought to the view's middle.
  const float lastX = pages.empty() ? 0.0f : pages.back()->localPosition.x;
  const float view = ViewWidth();
  if (auto* rect = content->GetComponent<engine::RectTransform>()) {
    // With a view of 720 and three pages 2160 apart, lastX is 4320, the width 5040 and the pivot
    // 360 / 5040, about 0.071. The width beyond the view is then 4320, two page steps, which
    // matches the even fractions of NormalizedFor.
    rect->size.x = view + lastX;
    rect->pivot.x = rect->size.x != 0.0f ? (view * 0.5f) / rect->size.x : 0.0f;
  }
  _screens = std::int32_t(pages.size());
  // The positions are read back from the scroll view, not calculated, so glide targets agree with
  // where it puts each page. This moves the content to the last page: whoever calls
  // DistributePages must set the wanted position again, as Start, AddChild and RemoveChild do.
  _positions.clear();
  for (float i = 0; i < float(_screens); ++i) {
    _scroll_rect->SetHorizontalNormalizedPosition(NormalizedFor(std::int32_t(i)));
    _positions.push_back(content->localPosition);
  }
}

void HorizontalScrollSnap::Update() {
  engine::GameObject* content = Content();
  if (!content) return;
  if (_lerp) {
    // Each frame covers a share of the distance left: at speed 7.5 and 1/60 s that is 0.125, so
    // 2160 units shrink to 1890. After a long frame, say 0.2 s, the product is 1.5 and the clamp
    // makes it land on the target instead of passing it.
    const float t = std::clamp(transitionSpeed * world().time.deltaTime, 0.0f, 1.0f);
    content->localPosition = content->localPosition + (_lerp_target - content->localPosition) * t;
    const float distance = (content->localPosition - _lerp_target).Length();
    // A shrinking share seldom reaches the target exactly, so the glide ends once it is this
    // close.
    if (distance < 0.005f) _lerp = false;
    // CurrentScreen also records the page, which is how a turn by GoToScreen or a Command method
    // gets into `_currentScreen`. No listener is told here.
    if (distance < 10.0f) ChangeBulletsInfo(CurrentScreen());
  }
  // Counts frames, not seconds, from the start of a drag: the limit of 30 that OnEndDrag applies
  // is half a second at 60 frames per second.
  if (_fastSwipeTimer) ++_fastSwipeCounter;
  if (wheelTurnsPages) TurnByWheel();
}

void HorizontalScrollSnap::TurnByWheel() {
  const engine::Input& input = world().input;
  const int steps = input.wheelSteps();
  if (steps == 0 || input.touchCount() > 0) return;
  // Only the strip under the pointer turns, and not through a popup over it.
  engine::GameObject* hit = world().events().RaycastUi(input.pointerPosition());
  if (!hit || !(hit == gameObject() || hit->IsChildOf(gameObject()))) return;
  // Three notches overwrite the target three times within one frame, so the content glides
  // straight to the final page. At an end page nothing moves, yet the listeners are still called
  // for each notch.
  for (int i = 0; i < std::abs(steps); ++i) steps > 0 ? NextScreen() : PreviousScreen();
}

// Bullets match pages by child index. A child without a Toggle is skipped but still uses up its
// index.
void HorizontalScrollSnap::ChangeBulletsInfo(std::int32_t currentScreen) {
  if (!Pagination) return;
  const auto& bullets = Pagination->children();
  for (std::size_t i = 0; i < bullets.size(); ++i)
    if (auto* toggle = bullets[i]->GetComponent<engine::Toggle>())
      toggle->SetIsOn(std::int32_t(i) == currentScreen);
}

// Not a plain getter: it overwrites `_currentScreen`, and halfway through a glide it records
// whichever page is nearest at that moment.
std::int32_t HorizontalScrollSnap::CurrentScreen() {
  engine::GameObject* content = Content();
  if (!content) return _currentScreen;
  _currentScreen = GetPageforPosition(FindClosestFrom(content->localPosition, _positions));
  return _currentScreen;
}

engine::Vec3 HorizontalScrollSnap::FindClosestFrom(engine::Vec3 start,
                                                   const std::vector<engine::Vec3>&) const {
  // Stays at its default when there are no positions; GetPageforPosition then answers 0.
  engine::Vec3 closest;
  float best = std::numeric_limits<float>::infinity();
  for (const engine::Vec3& p : _positions) {
    const float d = (start - p).Length();
    if (d < best) {
      best = d;
      closest = p;
    }
  }
  return closest;
}

// Meant for a vector taken from `_positions`: the match allows only about 0.00001 units of
// difference. A result of 0 means either the first page or no match.
std::int32_t HorizontalScrollSnap::GetPageforPosition(engine::Vec3 pos) const {
  for (std::size_t i = 0; i < _positions.size(); ++i)
    if ((_positions[i] - pos).SqrLength() < 1e-10f) return std::int32_t(i);
  return 0;
}

// Recording the page before the content arrives lets quick presses add up: two presses on page 0
// aim at page 2.
void HorizontalScrollSnap::NextScreen() {
  if (_currentScreen < _screens - 1) {
    ++_currentScreen;
    _lerp = true;
    _lerp_target = _positions[std::size_t(_currentScreen)];
    ChangeBulletsInfo(_currentScreen);
  }
  RaiseScreenChanged();
}

void HorizontalScrollSnap::PreviousScreen() {
  if (_currentScreen >= 1 && _currentScreen - 1 < std::int32_t(_positions.size())) {
    --_currentScreen;
    _lerp = true;
    _lerp_target = _positions[std::size_t(_currentScreen)];
    ChangeBulletsInfo(_currentScreen);
  }
  RaiseScreenChanged();
}

// Counts from the recorded page, so a second call before the glide nears its end aims at the same
// page again.
void HorizontalScrollSnap::NextScreenCommand() {
  if (_currentScreen < _screens - 1) {
    _lerp = true;
    _lerp_target = _positions[std::size_t(_currentScreen + 1)];
    ChangeBulletsInfo(_currentScreen + 1);
  }
}

void HorizontalScrollSnap::PrevScreenCommand() {
  if (_currentScreen >= 1 && _currentScreen - 1 < std::int32_t(_positions.size())) {
    _lerp = true;
    _lerp_target = _positions[std::size_t(_currentScreen - 1)];
    ChangeBulletsInfo(_currentScreen - 1);
  }
}

void HorizontalScrollSnap::GoToScreen(std::int32_t screenIndex) {
  // `_screens` is 1 before the layout while `_positions` is still empty, so both bounds are
  // needed.
  if (screenIndex < 0 || screenIndex >= _screens || screenIndex >= std::int32_t(_positions.size())) return;
  _lerp = true;
  _lerp_target = _positions[std::size_t(screenIndex)];
  ChangeBulletsInfo(screenIndex);
}

void HorizontalScrollSnap::AddChild(engine::GameObject* page) {
  engine::GameObject* content = Content();
  if (!page || !content) return;
  _scroll_rect->SetHorizontalNormalizedPosition(0.0f);
  page->SetParent(content, false);
  DistributePages();
  // The fraction of a page changes with the page count: page 1 is at 0.5 among three pages but at
  // 0.333 among four.
  _scroll_rect->SetHorizontalNormalizedPosition(NormalizedFor(_currentScreen));
}

engine::GameObject* HorizontalScrollSnap::RemoveChild(std::int32_t index) {
  engine::GameObject* content = Content();
  engine::GameObject* removed = nullptr;
  if (!content || index < 0 || index > _screens) return removed;
  _scroll_rect->SetHorizontalNormalizedPosition(0.0f);
  // An index equal to the page count passes the test above but takes nothing out; the layout is
  // redone and nullptr returned.
  if (index < content->childCount()) {
    removed = content->GetChild(index);
    removed->SetParent(nullptr, false);
  }
  DistributePages();
  // With page 2 of three current, taking one out leaves two pages and makes page 1 current.
  if (_currentScreen > _screens - 1) _currentScreen = _screens - 1;
  _scroll_rect->SetHorizontalNormalizedPosition(NormalizedFor(_currentScreen));
  return removed;
}

// Ids count up from 1 and are not handed out again on removal, so an old id cannot remove a later
// listener.
int HorizontalScrollSnap::AddScreenChangedListener(std::function<void()> listener) {
  screenChanged_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void HorizontalScrollSnap::RemoveScreenChangedListener(int id) {
  std::erase_if(screenChanged_, [id](const auto& entry) { return entry.first == id; });
}

void HorizontalScrollSnap::RaiseScreenChanged() {
  // Because the round runs on this copy, a listener removed during it is still called once more.
  auto listeners = screenChanged_;  // a listener may add or remove others
  for (auto& [id, fn] : listeners) fn();
}

void HorizontalScrollSnap::OnBeginDrag() {
  if (engine::GameObject* content = Content()) _startPosition = content->localPosition;
  _fastSwipeCounter = 0;
  _fastSwipeTimer = true;
  // The fast swipe turns one page from here, so the page has to be settled before the finger moves
  // the content.
  _currentScreen = CurrentScreen();
  // The scroll view tells the drag's start before it moves the content:
  // the swipe is measured from there, not from the first moved frame.
  _startDrag = false;
}

void HorizontalScrollSnap::OnDrag() {
  _lerp = false;  // the finger wins over a glide in progress
  // True only when a drag arrives without its start having been told; the first moved frame then
  // serves as the start.
  if (_startDrag) {
    OnBeginDrag();
    _startDrag = false;
  }
}

void HorizontalScrollSnap::OnEndDrag() {
  _startDrag = true;
  engine::GameObject* content = Content();
  if (!content || !_scroll_rect->horizontal) {
    RaiseScreenChanged();
    return;
  }
  // The glide alone brings the content to rest: the view's own inertia would pull against it.
  _scroll_rect->StopMovement();
  if (UseFastSwipe) {
    fastSwipe = false;
    _fastSwipeTimer = false;
    // Positive when the content went left, toward the next page. From 0 to -150 within 30 frames
    // gives 150, above the default threshold of 100, and turns one page on; the same drag done
    // slowly glides to the nearest page instead.
    const float moved = _startPosition.x - content->localPosition.x;
    if (_fastSwipeCounter <= _fastSwipeTarget && std::fabs(moved) > float(FastSwipeThreshold)) {
      fastSwipe = true;
      // The Command methods do not record the page, so the listeners see the old CurrentPage both
      // before and after the turn.
      RaiseScreenChanged();
      if (moved > 0)
        NextScreenCommand();
      else
        PrevScreenCommand();
      RaiseScreenChanged();
      return;
    }
  }
  _lerp = true;
  _lerp_target = FindClosestFrom(content->localPosition, _positions);
  _currentScreen = GetPageforPosition(_lerp_target);
  RaiseScreenChanged();
}

void HorizontalScrollSnap::OnCloned(const engine::CloneMap& map) {
  map.Remap(Pagination);
  map.Remap(NextButton);
  map.Remap(PrevButton);
  map.Remap(_scroll_rect);
}

}  // namespace game::ui::extensions
