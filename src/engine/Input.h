// Touches and keys for the current frame. The backend feeds raw pointer and
// key events; BeginFrame turns them into this frame's touches. The mouse acts
// as finger 0. Positions are screen pixels of the 1080 x 1920 reference
// screen with the origin at the lower-left corner.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The keys the game answers. Shift and Alt are the modifiers (either side);
// Digit1..Digit4 are the number row's (and the keypad's) 1 to 4.
// clang-format off
enum class Key {
  Escape, Enter, Space, Left, Right, Up, Down, F,
  H, S, D, P, R, Y, N, Digit1, Digit2, Digit3, Digit4, Backspace, F11, Shift, Alt,
  Count
};
// clang-format on

class Input {
 public:
  int touchCount() const { return int(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(std::size_t(index)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool GetKeyDown(Key k) const { return keyDown_[int(k)]; }
  bool GetKey(Key k) const { return keyHeld_[int(k)]; }
  // The last known position of finger 0 (the mouse), even when not pressed.
  Vec2 pointerPosition() const { return pointer_; }
  // Notches of the mouse wheel (or a trackpad's horizontal scroll) this
  // frame: positive towards the next page (right or down), negative back.
  int wheelSteps() const { return wheelSteps_; }
  // Where the secondary (right) mouse button was clicked this frame, if it was.
  const std::optional<Vec2>& secondaryClick() const { return secondaryClick_; }

  // Backend side: queue raw events; the world turns them into touches at the
  // start of each frame.
  void PointerDown(int finger, Vec2 pos) { events_.push_back({Event::Down, finger, pos, Key::Count}); }
  void PointerMove(int finger, Vec2 pos) { events_.push_back({Event::Move, finger, pos, Key::Count}); }
  void PointerUp(int finger, Vec2 pos) { events_.push_back({Event::Up, finger, pos, Key::Count}); }
  void PointerCancel(int finger) { events_.push_back({Event::Cancel, finger, {}, Key::Count}); }
  void KeyPress(Key k) { events_.push_back({Event::KeyDown, 0, {}, k}); }
  void KeyRelease(Key k) { events_.push_back({Event::KeyUp, 0, {}, k}); }
  void WheelTurn(int steps) { events_.push_back({Event::Wheel, steps, {}, Key::Count}); }
  void SecondaryClick(Vec2 pos) { events_.push_back({Event::Secondary, 0, pos, Key::Count}); }
  bool idle() const { return events_.empty() && touches_.empty(); }

 private:
  friend class World;
  void BeginFrame();

  struct Event {
    enum Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Wheel, Secondary } kind;
    int finger;  // the wheel's steps for Wheel
    Vec2 pos;
    Key key;
  };
  std::deque<Event> events_;
  std::vector<Touch> touches_;
  bool keyDown_[int(Key::Count)] = {};
  bool keyHeld_[int(Key::Count)] = {};
  Vec2 pointer_;
  int wheelSteps_ = 0;
  std::optional<Vec2> secondaryClick_;
};

}  // namespace engine
