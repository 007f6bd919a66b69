/*
 * Start and Update launch passes through ShowDue, and pass_ keeps the latest, which Update checks
 * so that passes do not overlap.
 */
#include "game/services/ReminderDelivery.h"

#include <chrono>

#include "engine/World.h"

namespace game {

void ReminderDelivery::Start() {
  if (!world().app.desktopNotifications) {
    SetEnabled(false);
    return;
  }
  ShowDue();
}

void ReminderDelivery::Update() {
  if (world().time.unscaledTime >= nextCheck_ && !Showing()) ShowDue();
}

void ReminderDelivery::OnDestroy() {
  // Before any launch pass_ has no state, and waiting on it would be undefined.
  if (pass_.valid()) pass_.wait();
}

bool ReminderDelivery::Showing() const {
  return pass_.valid() && pass_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void ReminderDelivery::ShowDue() {
  // Counted from the launch: a pass begun at 100 and finished at 142 is followed by another on the
  // next frame.
  nextCheck_ = world().time.unscaledTime + kIntervalSeconds;
  if (!reminders_ || !shower_) return;
  // The worker holds its own references, so it never outlives what it uses.
  pass_ = std::async(std::launch::async, [reminders = reminders_, shower = shower_] {
            reminders->ShowDue(*shower);
          }).share();
}

}  // namespace game
