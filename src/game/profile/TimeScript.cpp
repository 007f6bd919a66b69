/*
 * Start notes the unscaled clock, and OnDestroy adds the whole seconds since then to the profile's
 * running total and rebuilds its text form from that total.
 */
#include "game/profile/TimeScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/World.h"
#include "game/profile/ProfileRecord.h"
#include "game/profile/UltimateController.h"

namespace game {

std::string FormatPlayTime(double wholeSeconds) {
  // Clamped before the conversion: a value past 64 bits (or NaN) would be undefined.
  const double clamped =
      std::isnan(wholeSeconds) ? 0.0 : std::clamp(std::trunc(wholeSeconds), 0.0, kMaxPlayTimeSeconds);
  auto total = static_cast<long long>(clamped);
  char text[64];
  // 93784 seconds is 86400 + 2 * 3600 + 3 * 60 + 4, which gives "01:02:03:04".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld:%02lld", total / 86400, total / 3600 % 24, total / 60 % 60,
                total % 60);
  return text;
}

void TimeScript::Start() {
  timeOffset = float(world().time.unscaledTime);
  if (auto* profile = UltimateController::Instance()) dayIndex = profile->statDayIndex;
  started_ = true;
}

void TimeScript::OnDestroy() {
  auto* profile = UltimateController::Instance();
  // Without Start the offset would still be 0, and the whole run's clock would be added.
  if (!started_ || !profile) return;
  double elapsed = std::trunc(world().time.unscaledTime - double(timeOffset));
  if (elapsed > 0) profile->totalPlayTimeFloat += elapsed;
  profile->totalTime = FormatPlayTime(profile->totalPlayTimeFloat);
}

}  // namespace game
