/*
 * Lets the keyboard and the secondary click play chips by feeding made-up taps to the input, so
 * that Chip's own touch handling does the betting. Update picks the chip and Tap presses on it.
 * Repeating the last bet spans many frames: TapsFor splits the amount into rack chips, then
 * PlayRepeat taps them one at a time and presses deal.
 */
#include "game/betting/ChipKeys.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "game/betting/Chip.h"
#include "game/profile/UltimateController.h"
#include "game/widgets/ButtonReach.h"

namespace game {

// Skips rack chips, inactive chips and children without a Chip. Returns nullptr for a missing or
// empty spot, which Tap accepts.
engine::GameObject* ChipKeys::TopChipOf(engine::GameObject* spot) {
  if (!spot) return nullptr;
  engine::GameObject* top = nullptr;
  int topOrder = 0;
  for (const auto& owned : spot->children()) {
    engine::GameObject* child = owned.get();
    auto* chip = child->GetComponent<Chip>();
    if (!chip || chip->check || !child->activeInHierarchy()) continue;
    if (!top || chip->SortingOrder() > topOrder) {
      top = child;
      topOrder = chip->SortingOrder();
    }
  }
  return top;
}

// True means the tap was sent, not that a bet changed. It refuses a chip that a finger could not
// reach: one covered by another collider or by the interface, or with its touch area off.
bool ChipKeys::Tap(engine::GameObject* chip) {
  engine::Camera* camera = world().mainCamera();
  if (!chip || !chip->activeInHierarchy() || !camera) return false;
  const engine::Vec3 at = chip->position();
  engine::BoxCollider2D* hit = world().physics().OverlapPoint({at.x, at.y});
  if (!hit || hit->gameObject() != chip) return false;
  const engine::Vec3 screen = camera->WorldToScreenPoint(at);
  if (world().events().RaycastUi({screen.x, screen.y})) return false;
  // Down now, up in the next frame: the input turns the pair into a tap.
  world().input.PointerDown(0, {screen.x, screen.y});
  world().input.PointerUp(0, {screen.x, screen.y});
  return true;
}

namespace {

// A rack chip takes no second tap for 0.3 s; the next step waits a little longer.
constexpr double kStepSeconds = 0.35;
constexpr std::size_t kMostTaps = 12;

}  // namespace

// Takes the largest values first. With 5, 25 and 100 in the rack, 130 becomes 100, 25, 5; 132
// leaves 2 over and gives an empty list, meaning no repeat.
std::vector<int> ChipKeys::TapsFor(double amount) const {
  std::vector<std::pair<int, int>> values;  // value, rack entry
  for (std::size_t i = 0; i < rack.size(); ++i)
    if (auto* chip = rack[i] ? rack[i]->GetComponent<Chip>() : nullptr; chip && chip->value > 0)
      values.push_back({chip->value, int(i)});
  std::sort(values.rbegin(), values.rend());
  std::vector<int> taps;
  double left = amount;
  for (const auto& [value, entry] : values) {
    // The loop may add a thirteenth tap, which is how an overlong list is recognised and rejected
    // below.
    while (left >= value && taps.size() <= kMostTaps) {
      taps.push_back(entry);
      left -= value;
    }
  }
  if (left != 0 || taps.size() > kMostTaps) return {};
  return taps;
}

void ChipKeys::PlayRepeat() {
  GamePlayController* t = table.get();
  auto* profile = UltimateController::Instance();
  // The player took over (a touch that is not the repeat's own tap), or the
  // table moved on: the repeat stops.
  const bool ownTap = world().time.frameCount <= tapFrame_ + 3;
  // A tap sent in frame 100 may show as a touch up to frame 103; a touch after that counts as the
  // player's.
  if (!t || !profile || !t->BetsOpen() || (world().input.touchCount() > 0 && !ownTap)) {
    repeat_.clear();
    repeating_ = false;
    return;
  }
  if (world().time.time < nextStepAt_ || !world().input.idle()) return;
  nextStepAt_ = world().time.time + kStepSeconds;
  if (!repeat_.empty()) {
    const int entry = repeat_.front();
    repeat_.erase(repeat_.begin());
    tapFrame_ = world().time.frameCount;
    // A failed tap drops the remaining ones and ends the repeat without pressing deal. Chips
    // already placed stay.
    if (!Tap(rack[std::size_t(entry)].get())) {
      repeat_.clear();
      repeating_ = false;
    }
    return;
  }
  // Reached one step after the last tap, once the input is idle. Deal is pressed just when the bet
  // equals the last one.
  repeating_ = false;
  if (profile->bet == t->_lastBet && deal && TappableNow(*deal)) deal->Click();
}

// A running repeat takes over the whole update, so other keys wait until it ends.
void ChipKeys::Update() {
  engine::Input& input = world().input;
  if (repeating_) {
    PlayRepeat();
    return;
  }
  if (!input.idle()) return;  // a finger is down, or a tap is on its way
  if (input.GetKey(engine::Key::Shift) || input.GetKey(engine::Key::Alt)) return;
  if (input.GetKeyDown(engine::Key::Space) || input.GetKeyDown(engine::Key::Enter)) {
    GamePlayController* t = table.get();
    auto* profile = UltimateController::Instance();
    // Repeats only onto an empty table and with enough free chips for the full amount.
    if (t && profile && t->BetsOpen() && profile->bet == 0 && profile->sideBet == 0 && t->_lastBet > 0 &&
        profile->chips >= t->_lastBet) {
      repeat_ = TapsFor(t->_lastBet);
      repeating_ = !repeat_.empty();
      nextStepAt_ = world().time.time;
      if (repeating_) return;
    }
  }
  const engine::Key digits[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                engine::Key::Digit4};
  // The first tap that succeeds ends the frame's work, because the input then has a tap under way.
  for (std::size_t i = 0; i < rack.size() && i < 4; ++i)
    if (input.GetKeyDown(digits[i]) && Tap(rack[i].get())) return;
  if (input.GetKeyDown(engine::Key::Backspace) && Tap(TopChipOf(mainSpot.get()))) return;
  // The spot is chosen by its area, so a click anywhere inside takes the top chip, even if it
  // lands beside it.
  if (const auto& click = input.secondaryClick(); click && world().mainCamera()) {
    const engine::Vec3 p = world().mainCamera()->ScreenToWorldPoint({click->x, click->y, 0});
    if (mainArea && mainArea->OverlapPoint({p.x, p.y}))
      Tap(TopChipOf(mainSpot.get()));
    else if (sideArea && sideArea->OverlapPoint({p.x, p.y}))
      Tap(TopChipOf(sideSpot.get()));
  }
}

void ChipKeys::OnCloned(const engine::CloneMap& map) {
  for (auto& r : rack) map.Remap(r);
  map.Remap(mainSpot);
  map.Remap(sideSpot);
  map.Remap(mainArea);
  map.Remap(sideArea);
  map.Remap(table);
  map.Remap(deal);
}

}  // namespace game
