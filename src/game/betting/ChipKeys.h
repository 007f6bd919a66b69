// Keys and the right mouse button for the chips: 1 to 4 put the rack's chips
// on the main bet, Backspace takes the main bet's top chip back, and a right
// click on a bet spot takes that spot's top chip back. Each is played as a
// tap on the chip, so it does exactly what a tap does and only when a tap
// could: the chip is shown, its touch area is the top one under its centre,
// nothing of the interface lies over it, and no finger is down.
//
// Space or Enter on an empty spot bets the last bet again, when the balance
// allows and the rack's chips make it up exactly (at most a handful of taps),
// and then deals, as a player tapping those chips and Deal would.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"
#include "game/table/GamePlayController.h"

namespace game {

class ChipKeys : public engine::Component<ChipKeys> {
 public:
  std::vector<engine::Ref<engine::GameObject>> rack;   // the four rack chips, for keys 1 to 4
  engine::Ref<engine::GameObject> mainSpot, sideSpot;  // where the chips on each bet hang
  engine::Ref<engine::BoxCollider2D> mainArea, sideArea;
  engine::Ref<GamePlayController> table;
  engine::Ref<engine::Button> deal;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The chip on top of the stack under `spot`, or nullptr.
  static engine::GameObject* TopChipOf(engine::GameObject* spot);

 private:
  // Taps the middle of `chip` if a tap there would reach it; true if it did.
  bool Tap(engine::GameObject* chip);
  // The rack entries whose taps make up `amount`, largest chips first; empty
  // when they cannot make it up exactly in a few taps.
  std::vector<int> TapsFor(double amount) const;
  void PlayRepeat();

  std::vector<int> repeat_;  // rack entries still to tap, then Deal
  bool repeating_ = false;
  double nextStepAt_ = 0;       // game time of the next step
  std::uint64_t tapFrame_ = 0;  // the frame of the repeat's last tap
};

}  // namespace game
