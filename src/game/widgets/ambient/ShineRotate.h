// A shine that spins clockwise (as the camera sees it) by `RotateSpeed`
// degrees every frame while it is enabled; the wheel switches its own on and off.
#pragma once

#include "engine/Object.h"

namespace game {

class ShineRotate : public engine::Component<ShineRotate> {
 public:
  float RotateSpeed = 0.5f;  // degrees per frame, not per second

  void Update() override;
};

}  // namespace game
