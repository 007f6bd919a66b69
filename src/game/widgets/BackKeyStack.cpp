/*
 * Routes the back key to the panel shown last. Registered panels stay in panels_, and open_ holds
 * the indices of the shown ones in answering order. Update refreshes that order each frame before
 * it reads the key, and Back refreshes it again so that it can also be called directly.
 */
#include "game/widgets/BackKeyStack.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/World.h"
#include "game/services/AdController.h"
#include "game/widgets/ButtonReach.h"

namespace game {
namespace {

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

// Panels are only ever appended, never removed, so the indices kept in open_ stay valid.
void BackKeyStack::AddPanel(engine::GameObject* panel, engine::Button* dismiss) {
  panels_.push_back({engine::Ref<engine::GameObject>(panel), engine::Ref<engine::Button>(dismiss), {}});
}

void BackKeyStack::AddPanel(engine::GameObject* panel, std::function<void()> close) {
  panels_.push_back({engine::Ref<engine::GameObject>(panel), {}, std::move(close)});
}

void BackKeyStack::AddOverlay(engine::GameObject* panel, engine::Button* dismiss) {
  panels_.push_back({engine::Ref<engine::GameObject>(panel), engine::Ref<engine::Button>(dismiss), {}, true});
}

void BackKeyStack::AddOverlay(engine::GameObject* panel, std::function<void()> close) {
  panels_.push_back({engine::Ref<engine::GameObject>(panel), {}, std::move(close), true});
}

// Hidden panels are dropped first, so one that is reopened later joins at the end as the newest.
// Panels first seen shown in the same call keep their registration order.
void BackKeyStack::TrackOpenPanels() {
  std::erase_if(open_, [&](std::size_t i) { return !Shown(panels_[i].object); });
  for (std::size_t i = 0; i < panels_.size(); ++i)
    if (Shown(panels_[i].object) && std::find(open_.begin(), open_.end(), i) == open_.end()) open_.push_back(i);
  // Overlays stay last, in the order they were shown.
  std::stable_partition(open_.begin(), open_.end(), [&](std::size_t i) { return !panels_[i].overlay; });
}

// Works on the order from the last tracking, so it skips panels hidden since then; a panel shown
// since then is not seen yet.
engine::GameObject* BackKeyStack::top() const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (Shown(panels_[*it].object)) return panels_[*it].object.get();
  return nullptr;
}

void BackKeyStack::Back() {
  TrackOpenPanels();
  if (open_.empty()) {
    if (screenBack) screenBack();
    return;
  }
  Panel& panel = panels_[open_.back()];
  if (panel.close) {
    panel.close();
    return;
  }
  engine::Button* button = panel.dismiss.get();
  // A button that cannot be pressed still uses up the key: neither a lower panel nor screenBack
  // gets it.
  if (button && Pressable(*button)) button->Click();
}

void BackKeyStack::Update() {
  TrackOpenPanels();
  // While a rewarded video covers the screen the key is the video's (it closes it).
  if (const AdController* ads = AdController::Instance(); ads && ads->showingVideo()) return;
  if (world().input.GetKeyDown(engine::Key::Escape)) Back();
}

// Points the copied panel and button references at the clone's own objects. The close functions
// are not remapped.
void BackKeyStack::OnCloned(const engine::CloneMap& map) {
  for (auto& panel : panels_) {
    map.Remap(panel.object);
    map.Remap(panel.dismiss);
  }
}

}  // namespace game
