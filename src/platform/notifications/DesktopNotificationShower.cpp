/*
 * Finds notify-send once, runs it as a child process for each notification and turns its exit
 * status into Show's result. Program remembers the search even when it found nothing, so a tool
 * installed later is noticed only by a new object. Show builds the argument vector, spawns the
 * child and polls it until it exits or the deadline passes, when it is killed and reaped. Failure
 * and hang each have their own flag, so a service that stays down logs one line per object rather
 * than one per try.
 */
#include "platform/notifications/DesktopNotificationShower.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/Log.h"

extern char** environ;

namespace platform {
namespace {

// notify-send returns as soon as the service has the notification, within
// milliseconds. One still running after this hangs on a stuck service: it is
// killed, and the notification stays pending for a later try.
constexpr auto kLongestWait = std::chrono::seconds(2);
constexpr auto kPollStep = std::chrono::milliseconds(5);

}  // namespace

std::optional<std::string> FindOnPath(const std::string& name, const std::string& searchPath) {
  std::string_view rest = searchPath;
  for (;;) {
    const std::size_t colon = rest.find(':');
    // With no colon left, this takes the whole remainder as the last entry. "/usr/bin:" gives
    // "/usr/bin" and then an empty entry, tried as "./name".
    const std::string_view dir = rest.substr(0, colon);
    std::string candidate = dir.empty() ? std::string(".") : std::string(dir);
    candidate += '/';
    candidate += name;
    struct stat st {};
    // A folder can pass the X_OK test too, so the file type is checked first.
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

DesktopNotificationShower::DesktopNotificationShower(std::string appName, std::string appIcon,
                                                     std::string searchPath)
    : appName_(std::move(appName)), appIcon_(std::move(appIcon)), searchPath_(std::move(searchPath)) {}

DesktopNotificationShower::DesktopNotificationShower(std::string appName, std::string appIcon)
    : DesktopNotificationShower(std::move(appName), std::move(appIcon),
                                std::getenv("PATH") ? std::getenv("PATH") : "/usr/local/bin:/usr/bin:/bin") {}

DesktopNotificationShower::~DesktopNotificationShower() = default;

std::vector<std::string> DesktopNotificationShower::Arguments(const PendingNotification& notification) const {
  std::vector<std::string> args;
  if (!appName_.empty()) args.push_back("--app-name=" + appName_);
  if (!appIcon_.empty()) args.push_back("--icon=" + appIcon_);
  // Desktop services know no small icon or its colour; the application's
  // icon stands for both.
  args.push_back("--");  // a title or message that starts with '-' is still text
  args.push_back(notification.title);
  args.push_back(notification.message);
  return args;
}

// The pointer refers to program_, which is set once and stays valid as long as the object. Neither
// this cache nor the log flags are locked, so calls to Show on one object must not overlap.
const std::string* DesktopNotificationShower::Program() {
  if (!searched_) {
    searched_ = true;
    program_ = FindOnPath("notify-send", searchPath_);
    if (!program_) engine::LogInfo("notifications: notify-send not found; reminders are not shown");
  }
  return program_ ? &*program_ : nullptr;
}

bool DesktopNotificationShower::Show(const PendingNotification& notification) {
  const std::string* program = Program();
  if (!program) return false;

  std::vector<std::string> args = Arguments(notification);
  // By convention argv[0] is the program itself. It goes in before argv is built, since argv
  // points into these strings and an insert would move them.
  args.insert(args.begin(), *program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  const int spawnError = ::posix_spawn(&pid, program->c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself rather than setting errno.
  if (spawnError != 0) {
    if (!failureLogged_) {
      failureLogged_ = true;
      engine::LogError("notifications: cannot run " + *program + ": " + std::strerror(spawnError));
    }
    return false;
  }

  // The steady clock keeps the deadline unaffected by changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
      if (!failureLogged_) {
        failureLogged_ = true;
        engine::LogError(
            "notifications: notify-send failed (is a notification service running?); "
            "reminders stay pending");
      }
      return false;
    }
    if (done < 0 && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      // The kill alone would leave a zombie; this waits for the child and collects it, starting
      // over when a signal interrupts.
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      if (!hangLogged_) {
        hangLogged_ = true;
        engine::LogError("notifications: notify-send did not answer within " +
                         std::to_string(kLongestWait.count()) +
                         " s and was stopped; the reminder stays pending");
      }
      return false;
    }
    std::this_thread::sleep_for(kPollStep);
  }
}

}  // namespace platform
