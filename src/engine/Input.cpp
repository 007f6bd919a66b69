#include "engine/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
  // Touches that ended last frame are gone; the rest start out stationary.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  wheelSteps_ = 0;
  secondaryClick_.reset();

  // A finger changes phase at most once per frame, so that a press and a
  // release that arrive together still show as Began, then Ended next frame.
  std::vector<int> changed;
  while (!events_.empty()) {
    Event e = events_.front();
    if (e.kind == Event::KeyDown) {
      if (!keyHeld_[int(e.key)]) keyDown_[int(e.key)] = true;
      keyHeld_[int(e.key)] = true;
      events_.pop_front();
      continue;
    }
    if (e.kind == Event::KeyUp) {
      keyHeld_[int(e.key)] = false;
      events_.pop_front();
      continue;
    }
    if (e.kind == Event::Wheel) {
      wheelSteps_ += e.finger;
      events_.pop_front();
      continue;
    }
    if (e.kind == Event::Secondary) {
      // One click a frame, so that two quick clicks are two frames' clicks.
      if (secondaryClick_) break;
      secondaryClick_ = e.pos;
      events_.pop_front();
      continue;
    }
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
    bool already = std::find(changed.begin(), changed.end(), e.finger) != changed.end();
    if (e.kind == Event::Down) {
      if (it != touches_.end() || already) break;
      touches_.push_back({e.finger, e.pos, {}, TouchPhase::Began});
      changed.push_back(e.finger);
    } else if (e.kind == Event::Move) {
      if (it != touches_.end()) {
        it->deltaPosition = it->deltaPosition + (e.pos - it->position);
        it->position = e.pos;
        if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
      }
    } else {  // Up or Cancel
      if (it == touches_.end()) {
        events_.pop_front();
        continue;
      }
      if (already) break;
      if (e.kind == Event::Up) {
        it->deltaPosition = it->deltaPosition + (e.pos - it->position);
        it->position = e.pos;
      }
      it->phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      changed.push_back(e.finger);
    }
    if (e.finger == 0 && e.kind != Event::Cancel) pointer_ = e.pos;
    events_.pop_front();
  }
}

}  // namespace engine
