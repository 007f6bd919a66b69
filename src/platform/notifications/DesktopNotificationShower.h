// Shows notifications through the desktop's notification service by running
// `notify-send` (found on PATH) with an argument vector, never a shell, so a
// message is passed as it is, whatever characters it holds. Without
// notify-send, or when it fails (no service running), nothing is shown, one
// line is logged, and the notification stays pending; one that hangs is
// killed after two seconds. Show blocks that long at most: call it off the
// main thread.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/NotificationService.h"

namespace platform {

class DesktopNotificationShower final : public NotificationShower {
 public:
  // `appName` and `appIcon` (a path or an icon theme name, may be empty) stand
  // for the application; `searchPath` is a PATH-style list of folders.
  DesktopNotificationShower(std::string appName, std::string appIcon, std::string searchPath);
  // The same with the process's own PATH.
  DesktopNotificationShower(std::string appName, std::string appIcon);
  ~DesktopNotificationShower() override;

  DesktopNotificationShower(const DesktopNotificationShower&) = delete;
  DesktopNotificationShower& operator=(const DesktopNotificationShower&) = delete;

  bool Show(const PendingNotification& notification) override;

  // The arguments given to notify-send after its own name.
  std::vector<std::string> Arguments(const PendingNotification& notification) const;

 private:
  const std::string* Program();

  const std::string appName_;
  const std::string appIcon_;
  const std::string searchPath_;
  std::optional<std::string> program_;  // looked up once
  bool searched_ = false;
  bool failureLogged_ = false;
  bool hangLogged_ = false;
};

// The first executable regular file named `name` in a PATH-style list (an
// empty entry is the current folder). Empty when there is none.
std::optional<std::string> FindOnPath(const std::string& name, const std::string& searchPath);

}  // namespace platform
