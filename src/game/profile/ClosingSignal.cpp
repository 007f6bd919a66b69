/*
 * Logs a component's start, pause and destruction, and raises the profile's ClosingSignal flag on
 * the latter two.
 */
#include "game/profile/ClosingSignal.h"

#include <string>

#include "engine/Log.h"
#include "game/profile/UltimateController.h"

namespace game {

namespace {
void MarkClosing() {
  if (auto* profile = UltimateController::Instance()) profile->ClosingSignal = true;
}
}  // namespace

void ClosingSignal::Start() { engine::LogInfo("closing signal start"); }

void ClosingSignal::OnDestroy() {
  engine::LogInfo("closing signal destroy");
  MarkClosing();
}

void ClosingSignal::OnApplicationPause(bool paused) {
  engine::LogInfo(std::string("closing signal pause: ") + (paused ? "True" : "False"));
  // Runs for either value of `paused`, so resuming sets the flag too.
  MarkClosing();
}

}  // namespace game
