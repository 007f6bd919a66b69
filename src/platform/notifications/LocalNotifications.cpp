/*
 * Keeps the reminder list in memory and mirrors it to one JSON file after each change. The
 * constructor loads the file; Schedule, CancelAll and ShowDue then change pending_ under mutex_
 * and call Save before letting the lock go, so the file follows the order of the changes. ShowDue
 * works on copies: it picks the due ones under the lock, shows them without it, then locks again
 * and removes those that were shown. A crash between showing and saving can therefore show a
 * reminder twice, but does not lose it.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/notifications/PendingNotificationsFile.h"

namespace platform {
namespace {

// Longer delays are cut to this, so that adding one to the clock cannot overflow.
constexpr std::chrono::seconds kLongestDelay = std::chrono::hours(24 * 365 * 10);
// The game keeps at most one reminder pending; a file far larger is not ours.
constexpr std::size_t kMaxPendingFileBytes = 64 * 1024;

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path pendingFile, WallClock clock)
    : path_(std::move(pendingFile)), clock_(std::move(clock)) {
  // Needs no lock, as no other thread can know the object yet.
  Load();
}

bool LocalNotifications::Schedule(const NotificationRequest& request) {
  // A negative delay becomes 0, due at once.
  const auto delay = std::clamp(request.delay, std::chrono::seconds(0), kLongestDelay);
  PendingNotification p;
  p.due = Now() + delay;
  p.title = request.title;
  p.message = request.message;
  p.smallIconColour = request.smallIconColour;
  p.smallIcon = request.smallIcon;
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(p));
  return Save();
}

bool LocalNotifications::CancelAll() {
  std::lock_guard lock(mutex_);
  pending_.clear();
  return Save();
}

std::vector<PendingNotification> LocalNotifications::Pending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

int LocalNotifications::ShowDue(NotificationShower& shower, int most) {
  std::vector<PendingNotification> due;
  {
    std::lock_guard lock(mutex_);
    const auto now = Now();
    for (const auto& p : pending_) {
      if (p.due <= now) due.push_back(p);
    }
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due < b.due; });
    // With most = 3 and five due, the two latest are dropped; a negative most counts as 0 and
    // drops all the due ones.
    if (due.size() > std::size_t(std::max(most, 0))) {
      const std::vector<PendingNotification> dropped(due.begin() + std::max(most, 0), due.end());
      due.resize(std::size_t(std::max(most, 0)));
      RemoveOnce(dropped);
      engine::LogError("notifications: " + std::to_string(dropped.size()) +
                       " more reminders were due at once; they are dropped");
      Save();
    }
  }

  std::vector<PendingNotification> shown;
  for (const PendingNotification& p : due) {
    if (shower.Show(p)) shown.push_back(p);
  }
  if (shown.empty()) return 0;

  std::lock_guard lock(mutex_);
  // The list may have changed while the shower ran, so entries are looked up again by value; one
  // that CancelAll removed meanwhile is simply not found.
  RemoveOnce(shown);
  Save();
  return int(shown.size());
}

void LocalNotifications::RemoveOnce(const std::vector<PendingNotification>& gone) {
  for (const PendingNotification& g : gone) {
    // Erases one match per entry, so of two identical reminders with only one shown, the other
    // stays.
    if (auto it = std::find(pending_.begin(), pending_.end(), g); it != pending_.end()) pending_.erase(it);
  }
}

void LocalNotifications::Load() {
  const FileRead read = ReadRegularFile(path_, kMaxPendingFileBytes);
  if (read.status == FileReadStatus::Missing) return;  // no file yet: nothing pending
  if (read.status == FileReadStatus::Failed) {
    engine::LogError("notifications: " + path_.string() + " " + read.error + "; nothing is pending this run");
    return;
  }
  std::string error = read.error;
  if (read.status == FileReadStatus::Read) {
    if (auto pending = PendingNotificationsFromJson(read.bytes, error)) {
      pending_ = std::move(*pending);
      return;
    }
  }
  // Reached when the text did not parse, or with a status other than Missing, Failed and Read.
  // Moving the file away keeps the next Save from overwriting it; an earlier ".damaged" file is
  // replaced.
  std::filesystem::path aside = path_;
  aside += ".damaged";
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    engine::LogError("notifications: " + path_.string() + " is damaged (" + error +
                     "); nothing is pending, and it could not be moved aside: " + ec.message());
  } else {
    engine::LogError("notifications: " + path_.string() + " is damaged (" + error +
                     "); nothing is pending, the file is kept as " + aside.string());
  }
}

bool LocalNotifications::Save() {
  std::error_code ec;
  // A folder that cannot be created shows up as a failed write below.
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  std::string error;
  if (!WriteFileAtomically(path_, PendingNotificationsToJson(pending_), error)) {
    engine::LogError("notifications: " + error);
    return false;
  }
  return true;
}

std::chrono::system_clock::time_point LocalNotifications::Now() const {
  return clock_ ? clock_() : std::chrono::system_clock::now();
}

}  // namespace platform
