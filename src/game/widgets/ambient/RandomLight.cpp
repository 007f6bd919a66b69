#include "game/widgets/ambient/RandomLight.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace game {

float PingPong(double t, float length) {
  if (!(length > 0.0f) || !std::isfinite(t)) return 0.0f;
  const double period = 2.0 * double(length);
  double phase = std::fmod(t, period);
  if (phase < 0) phase += period;
  return float(double(length) - std::fabs(phase - double(length)));
}

void RandomLight::Start() {
  image_ = engine::Ref<engine::UiImage>(gameObject()->GetComponent<engine::UiImage>());
  if (!image_) {
    engine::LogError("random light: " + gameObject()->name + " has no image");
    return;
  }
  const int r = world().random.Range(0, 100);
  start = image_->color;
  target = start.WithAlpha(float(r) / 255.0f);
}

void RandomLight::Update() {
  auto* image = image_.get();
  if (!image) return;
  // Beyond the two ends the pulse holds: a longer `time` is a slower pulse
  // that waits at its ends, never an overshoot past the target.
  const float f = std::clamp(PingPong(world().time.time, time), 0.0f, 1.0f);
  image->color = {start.r + (target.r - start.r) * f, start.g + (target.g - start.g) * f,
                  start.b + (target.b - start.b) * f, start.a + (target.a - start.a) * f};
}

}  // namespace game
