// Keys and the right mouse button for the chips: 1 to 4 put the rack's chips
// on the main bet, Backspace takes the main bet's top chip back, and a right
// click on a bet spot takes that spot's top chip back. Each is played as a
// tap on the chip, so it does exactly what a tap does and only when a tap
// could: the chip is shown, its touch area is the top one under its centre,
// nothing of the interface lies over it, and no finger is down.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Ref.h"

namespace game {

class ChipKeys : public engine::Component<ChipKeys> {
 public:
  std::vector<engine::Ref<engine::GameObject>> rack;   // the four rack chips, for keys 1 to 4
  engine::Ref<engine::GameObject> mainSpot, sideSpot;  // where the chips on each bet hang
  engine::Ref<engine::BoxCollider2D> mainArea, sideArea;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The chip on top of the stack under `spot`, or nullptr.
  static engine::GameObject* TopChipOf(engine::GameObject* spot);

 private:
  // Taps the middle of `chip` if a tap there would reach it; true if it did.
  bool Tap(engine::GameObject* chip);
};

}  // namespace game
