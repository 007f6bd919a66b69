// Local notifications on the desktop: scheduled reminders are kept in a file
// in the data folder, so that they and "cancel all" hold across runs, and
// ShowDue puts the ones whose time has come on screen. The caller runs
// ShowDue at start and then now and then; nothing shows while the game is
// not running, so a reminder due meanwhile shows at the next start.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/notifications/NotificationService.h"

namespace platform {

class LocalNotifications final : public NotificationService {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  // Reads the pending file (see PendingNotificationsFile.h). A missing file
  // means nothing is pending. A damaged one is logged and moved aside to
  // "<file>.damaged" for a look later, and nothing is pending.
  explicit LocalNotifications(std::filesystem::path pendingFile, WallClock clock = {});

  // Each change is written to the file at once; false (and one log line)
  // when that failed. The change holds for this run either way.
  bool Schedule(const NotificationRequest& request) override;
  bool CancelAll() override;

  // Shows every pending notification that is due, oldest first, and removes
  // the shown ones from the file. Ones the shower could not show stay
  // pending. Returns how many were shown.
  int ShowDue(NotificationShower& shower);

  const std::vector<PendingNotification>& Pending() const { return pending_; }

 private:
  void Load();
  bool Save();
  std::chrono::system_clock::time_point Now() const;

  const std::filesystem::path path_;
  const WallClock clock_;
  std::vector<PendingNotification> pending_;
};

}  // namespace platform
