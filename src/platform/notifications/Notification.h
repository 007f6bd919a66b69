// What a local notification carries, as asked for and as kept until shown.
#pragma once

#include <chrono>
#include <string>

namespace platform {

// Red, green, blue, alpha, each 0 to 1.
struct NotificationColour {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  bool operator==(const NotificationColour&) const = default;
};

// The notification service's built-in small icons that the game uses.
enum class NotificationIcon { Bell };

// A request to show a notification once `delay` has passed. The large icon is
// always the application's own.
struct NotificationRequest {
  std::chrono::seconds delay{0};
  std::string title;
  std::string message;
  NotificationColour smallIconColour;
  NotificationIcon smallIcon = NotificationIcon::Bell;
  bool operator==(const NotificationRequest&) const = default;
};

// A scheduled notification not yet shown. Its time is the wall clock's,
// since it has to survive the end of the run.
struct PendingNotification {
  std::chrono::system_clock::time_point due;
  std::string title;
  std::string message;
  NotificationColour smallIconColour;
  NotificationIcon smallIcon = NotificationIcon::Bell;
  bool operator==(const PendingNotification&) const = default;
};

}  // namespace platform
