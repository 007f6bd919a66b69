#include "game/services/ReminderDelivery.h"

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
  if (world().time.unscaledTime >= nextCheck_) ShowDue();
}

void ReminderDelivery::ShowDue() {
  nextCheck_ = world().time.unscaledTime + kIntervalSeconds;
  if (reminders_ && shower_) reminders_->ShowDue(*shower_);
}

}  // namespace game
