// The stakes written where they lie, all through the round: the main bet on
// its plate (the table writes that one), the side bet under its spot until it
// is settled, and after a split each hand's stake under its own chips, while
// the main bet's plate steps out of the way.
#pragma once

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"
#include "game/widgets/ShownText.h"

namespace game {

class GamePlayController;

class StakeLabels : public engine::Component<StakeLabels> {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  engine::Ref<GamePlayController> table;
  ObjectRef betPlate;  // the main bet's plate
  ObjectRef sidePlate;
  engine::Ref<engine::Text> sideValue;
  ObjectRef leftPlate, rightPlate;  // the split hands' stakes
  engine::Ref<engine::Text> leftValue, rightValue;
  // From a split pile's centre down to its plate, in reference pixels.
  float belowPile = 0;

  void Update() override;

 private:
  void ShowSplitStake(engine::GameObject* plate, engine::Text* value, ShownText<double>& shown, double stake,
                      engine::GameObject* pile, engine::Camera* camera);
  ShownText<double> side_, left_, right_;
};

}  // namespace game
