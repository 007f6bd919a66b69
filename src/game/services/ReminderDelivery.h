// Puts due reminders on the desktop: once when the game starts (one may have
// come due while the game was closed) and then every half minute. Shows
// nothing where the app has no desktop notifications (headless runs).
#pragma once

#include <memory>

#include "engine/Object.h"
#include "platform/notifications/LocalNotifications.h"

namespace game {

class ReminderDelivery : public engine::Component<ReminderDelivery> {
 public:
  static constexpr double kIntervalSeconds = 30;

  ReminderDelivery() = default;
  ReminderDelivery(std::shared_ptr<platform::LocalNotifications> reminders,
                   std::shared_ptr<platform::NotificationShower> shower)
      : reminders_(std::move(reminders)), shower_(std::move(shower)) {}

  void Start() override;
  void Update() override;

 private:
  void ShowDue();

  std::shared_ptr<platform::LocalNotifications> reminders_;
  std::shared_ptr<platform::NotificationShower> shower_;
  double nextCheck_ = 0;
};

}  // namespace game
