// A light that pulses: its image's colour swings between the colour it had
// at start and the same colour at a random alpha (0 .. 99 / 255), rising for
// `time` seconds of game time and falling for as long again.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Ui.h"

namespace game {

// 0 -> length -> 0 over 2 * length, as a ball between two walls; 0 for a
// length that is not positive.
float PingPong(double t, float length);

class RandomLight : public engine::Component<RandomLight> {
 public:
  engine::Color start;   // the image's colour at start
  engine::Color target;  // the same colour at the random alpha
  float time = 1.0f;     // seconds from one end of the pulse to the other

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::UiImage> image_;
};

}  // namespace game
