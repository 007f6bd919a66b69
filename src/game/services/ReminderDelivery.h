// Puts due reminders on the desktop: once when the game starts (one may have
// come due while the game was closed) and then every half minute. Showing
// runs the desktop's notification program, which may be slow or hang, so each
// pass runs on a worker thread and the frame never waits for it; a pass still
// running when the next is due delays that one. Shows nothing where
// the app has no desktop notifications (headless runs).
#pragma once

#include <future>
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
  // Waits for a pass in progress (the shower gives up on a hung program).
  void OnDestroy() override;

  // Whether a pass is running on the worker now.
  bool Showing() const;

 private:
  void ShowDue();

  std::shared_ptr<platform::LocalNotifications> reminders_;
  std::shared_ptr<platform::NotificationShower> shower_;
  std::shared_future<void> pass_;  // shared: components are copyable
  double nextCheck_ = 0;
};

}  // namespace game
