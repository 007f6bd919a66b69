// The device's local notifications, as the game uses them.
#pragma once

#include "platform/notifications/Notification.h"

namespace platform {

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // Shows the notification once its delay has passed, also if the game has
  // ended and started again meanwhile. False when it could not be recorded.
  virtual bool Schedule(const NotificationRequest& request) = 0;
  // Removes every notification scheduled and not yet shown. False when the
  // removal could not be recorded.
  virtual bool CancelAll() = 0;
};

// Puts a due notification on screen. False when it could not be shown, in
// which case it stays pending for the next try.
class NotificationShower {
 public:
  virtual ~NotificationShower() = default;
  virtual bool Show(const PendingNotification& notification) = 0;
};

}  // namespace platform
