// The file that keeps scheduled notifications across runs:
//   {"version": 1, "pending": [{"dueUnixMs": 1700000000000, "title": "...",
//     "message": "...", "smallIconColour": [1, 0.3, 0.15, 1], "smallIcon": "bell"}]}
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notifications/Notification.h"

namespace platform {

std::string PendingNotificationsToJson(const std::vector<PendingNotification>& pending);

// Empty, with `error` set, when the text is not such a file; a file is taken
// whole or not at all.
std::optional<std::vector<PendingNotification>> PendingNotificationsFromJson(std::string_view text,
                                                                             std::string& error);

}  // namespace platform
