/*
 * Runs DesktopNotificationShower against real child processes. The tests put shell scripts called
 * notify-send into temporary folders, hand those folders over as the search path, and judge by
 * what Show returns, what the script wrote and what was logged. They cover the exact arguments, a
 * missing or failing program, one that hangs, and the open files a started program can see.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include "platform/DataFolderLock.h"
#include "platform/TestLogCapture.h"
#include "platform/TestTempDir.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/notifications/DesktopNotificationShower.h"

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// A stand-in notify-send that records its arguments, NUL-separated, and
// exits with `status`.
void InstallFakeNotifySend(const std::filesystem::path& bin, const std::filesystem::path& record,
                           int status) {
  std::filesystem::create_directories(bin);
  const auto script = bin / "notify-send";
  // printf repeats its format for each argument and ends each with a NUL, so spaces and newlines
  // inside an argument survive. The output is appended, so a second call would add to the record
  // and not replace it.
  WriteFile(script, "#!/bin/sh\nprintf '%s\\0' \"$@\" >> '" + record.string() + "'\nexit " +
                        std::to_string(status) + "\n");
  ::chmod(script.c_str(), 0755);
}

// A part is stored only when its NUL arrives. Nothing is lost by that, because the script ends
// every argument with one, and an empty argument comes out as an empty string.
std::vector<std::string> SplitOnNul(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == '\0') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

PendingNotification Note(std::string message) {
  return PendingNotification{
      {}, "BLACKJACK", std::move(message), {1.0f, 0.3f, 0.15f, 1.0f}, NotificationIcon::Bell};
}

TEST(DesktopNotificationShower, PassesTitleAndMessageAsTheyAreWithoutAShell) {
  TempDir dir;
  const auto record = dir / "args";
  InstallFakeNotifySend(dir / "bin", record, 0);
  // Ahead on the path: a folder without it, and one holding a non-executable decoy.
  std::filesystem::create_directories(dir / "decoy");
  WriteFile(dir / "decoy" / "notify-send", "not a program");
  // The "empty" folder is not created, so the search must step over a path entry that does not
  // exist as well as over the decoy.
  const std::string path =
      (dir / "empty").string() + ":" + (dir / "decoy").string() + ":" + (dir / "bin").string();
  DesktopNotificationShower shower("Blackjack", "/usr/share/icons/blackjack.png", path);

  // The leading -n would be read as an option without the "--" that comes before the title. A
  // shell would run the touch command and leave the file "pwned", whose absence is checked at the
  // end.
  const std::string message = "-n $(touch " + (dir / "pwned").string() + "); `id` 'q' \"d\"\nline two";
  EXPECT_TRUE(shower.Show(Note(message)));

  EXPECT_EQ(SplitOnNul(ReadFile(record)),
            (std::vector<std::string>{"--app-name=Blackjack", "--icon=/usr/share/icons/blackjack.png", "--",
                                      "BLACKJACK", message}));
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(DesktopNotificationShower, WithoutAServiceNothingIsShownAndOneLineIsLogged) {
  struct Case {
    const char* name;
    bool installed;
    int status;
  };
  // Status 1 plays a program that is installed but fails. Both cases must look alike to the
  // caller.
  for (const Case& c : {Case{"not installed", false, 0}, Case{"no service running", true, 1}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.installed) InstallFakeNotifySend(dir / "bin", dir / "args", c.status);
    LogCapture log;
    DesktopNotificationShower shower("Blackjack", "", (dir / "bin").string());
    EXPECT_FALSE(shower.Show(Note("a")));
    EXPECT_FALSE(shower.Show(Note("b")));
    // Two failed calls on one shower may log one line between them. Errors and infos are added up,
    // so the test does not fix the level of that line.
    EXPECT_EQ(log.Errors().size() + log.Infos().size(), 1u);
  }
}

// A notification program that never returns is stopped, and the reminder
// counts as not shown (it stays pending for a later try).
TEST(DesktopNotificationShower, HangingProgramIsGivenUpOnAndKilled) {
  TempDir dir;
  std::filesystem::create_directories(dir / "bin");
  const auto script = dir / "bin" / "notify-send";
  const auto pidFile = dir / "pid";
  // exec puts sleep in place of the shell under the same process id, so the id written to the file
  // is that of the process that hangs. Without it, killing the shell could leave sleep running as
  // an orphan.
  WriteFile(script, "#!/bin/sh\necho $$ > '" + pidFile.string() + "'\nexec sleep 600\n");
  ::chmod(script.c_str(), 0755);
  LogCapture log;
  DesktopNotificationShower shower("Blackjack", "", (dir / "bin").string());
  EXPECT_FALSE(shower.Show(Note("a")));
  const pid_t pid = pid_t(std::stol(ReadFile(pidFile)));
  // Signal 0 delivers nothing and only asks whether the process exists. A killed child that has
  // not been waited for still exists, so this also requires Show to have collected it.
  EXPECT_NE(::kill(pid, 0), 0) << "the hung program still runs";
  EXPECT_EQ(log.Errors().size(), 1u);
}

// The program started for a notification inherits none of the game's files:
// the log, the analytics file and the data folder's lock are close-on-exec.
TEST(DesktopNotificationShower, StartedProgramInheritsNoFileOfTheGame) {
  TempDir dir;
  std::filesystem::create_directories(dir / "bin");
  const auto script = dir / "bin" / "notify-send";
  const auto listing = dir / "fds";
  // $$ is the script's own shell, and ls -l prints where each descriptor points, so an inherited
  // file would appear by its path. The listing lies outside the data folder, so it cannot itself
  // match the search for that folder.
  WriteFile(script, "#!/bin/sh\nls -l /proc/$$/fd > '" + listing.string() + "'\n");
  ::chmod(script.c_str(), 0755);
  const auto data = dir / "data";
  std::filesystem::create_directories(data);
  ASSERT_TRUE(engine::SetLogFile((data / "blackjack.log").string()));
  DataFolderLock lock;
  std::string error;
  ASSERT_EQ(lock.Acquire(data, error), DataFolderLock::Result::Locked) << error;
  JsonLinesAnalyticsSink sink(data / "analytics.jsonl");
  sink.Send(DesignEvent{"n", 1.0f});
  // Waits until the event is written, so the sink has opened its file before the program starts.
  sink.Flush();

  DesktopNotificationShower shower("Blackjack", "", (dir / "bin").string());
  EXPECT_TRUE(shower.Show(Note("a")));
  engine::SetLogFile("");
  const std::string fds = ReadFile(listing);
  // An empty listing would let the next check pass without proving anything.
  ASSERT_FALSE(fds.empty());
  EXPECT_EQ(fds.find(data.string()), std::string::npos) << fds;
}

}  // namespace
}  // namespace platform
