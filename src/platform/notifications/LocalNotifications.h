// Local notifications on the desktop: scheduled reminders are kept in a file
// in the data folder, so that they and "cancel all" hold across runs, and
// ShowDue puts the ones whose time has come on screen. The caller runs
// ShowDue at start and then now and then; nothing shows while the game is
// not running, so a reminder due meanwhile shows at the next start.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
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

  // At most this many due notifications are shown at once.
  static constexpr int kMostShownAtOnce = 3;

  // Shows the due notifications, oldest first, and removes the shown ones
  // from the file. Ones the shower could not show stay pending. Beyond
  // `most` due ones (the game keeps one pending; a pile is a tampered file)
  // the rest are dropped, logged. Returns how many were shown.
  // May run on a worker thread while the main thread schedules: the list is
  // locked, but never while the shower runs.
  int ShowDue(NotificationShower& shower, int most = kMostShownAtOnce);

  std::vector<PendingNotification> Pending() const;

 private:
  void Load();
  bool Save();  // with mutex_ held
  // Removes one pending entry equal to each of `gone` (scheduled meanwhile ones stay); with mutex_ held.
  void RemoveOnce(const std::vector<PendingNotification>& gone);
  std::chrono::system_clock::time_point Now() const;

  const std::filesystem::path path_;
  const WallClock clock_;
  mutable std::mutex mutex_;
  std::vector<PendingNotification> pending_;
};

}  // namespace platform
