// A help marker: while exactly one finger is on the marker's touch area, the
// help it stands for comes up (the state "QuestionMarkCome" on `canvas`).
// It asks the touch areas once a frame, as every touch of the table does.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace game {

class InGameQuestionMark : public engine::Component<InGameQuestionMark> {
 public:
  static constexpr const char* kComeState = "QuestionMarkCome";

  engine::Vec3 realWorldPos;               // the finger in the world, at depth 10
  engine::Ref<engine::GameObject> canvas;  // plays the help's states

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(canvas); }
};

}  // namespace game
