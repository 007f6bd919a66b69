// The strategy hint at the table: a button beside the action buttons (and
// Shift+H on the desktop) that
// shows, for the hand in play (or the insurance question), the best play and
// what each play is worth in percent of the bet, worked out exactly from the
// cards not yet seen. The hint only shows: it never plays for the player.
// The values are worked out on a thread of the hint's own; the table never
// waits for them, and a hint that arrives after the hand moved on is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"
#include "game/strategy/HintWorker.h"
#include "game/table/GamePlayController.h"

namespace game {

class UltimateController;

// What the table offers the player now, as the engine's request; nothing
// when no decision is open (between rounds, while a card is on its way, a
// split hand's 21 standing by itself).
std::optional<strategy::HintRequest> HintRequestAt(const GamePlayController& table,
                                                   const UltimateController& profile);

// Tells one open decision from the next: the hint shown for one is stale in another.
std::string DecisionKey(const GamePlayController& table);

class StrategyHint : public engine::Component<StrategyHint> {
 public:
  engine::Ref<GamePlayController> table;
  engine::Ref<engine::Button> hintButton;  // shown while a decision is open
  engine::Ref<engine::GameObject> panel;   // the hint's plate, shown with a hint
  engine::Ref<engine::Text> hintText;
  // Where the button and the plate stand for a hand's decision and, clear of
  // the question's panel, for the insurance question (set by the scene).
  engine::Vec3 buttonAtPlay, buttonAtInsurance, panelAtPlay, panelAtInsurance;

  // The button's handler: asks for the hint of the decision now open.
  void ShowHint();
  void Update() override;
  void OnDestroy() override;

 private:
  void HidePanel();
  void Place(bool insurance);

  std::shared_ptr<strategy::HintWorker> worker_;  // started by the first hint
  std::uint64_t asked_ = 0;                       // the request whose answer is awaited or shown
  std::string askedFor_;                          // its decision
};

}  // namespace game
