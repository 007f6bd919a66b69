/*
 * Tests reminders that are kept in a JSON file so that they outlast the program. Each test gets a
 * temporary folder and a clock it moves by hand, and every call of Open stands for a new run that
 * knows only what the file holds. Requests go in through Schedule, and ShowDue hands those that
 * have come due to a fake shower which records them. The later tests damage, block or replace the
 * file and check what is kept, logged and still pending.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/FakeNotificationShower.h"
#include "platform/TestLogCapture.h"
#include "platform/TestTempDir.h"
#include "platform/notifications/LocalNotifications.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing_support::FakeNotificationShower;
using testing_support::LogCapture;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

NotificationRequest Request(std::chrono::seconds delay, std::string message) {
  return NotificationRequest{
      delay, "BLACKJACK", std::move(message), {1.0f, 0.3f, 0.15f, 1.0f}, NotificationIcon::Bell};
}

std::vector<std::string> Messages(const std::vector<PendingNotification>& list) {
  std::vector<std::string> out;
  for (const auto& p : list) out.push_back(p.message);
  return out;
}

class LocalNotificationsTest : public testing::Test {
 protected:
  // The clock is read through now_ at each call, so moving now_ moves time for objects already
  // open. They must not outlive the fixture.
  LocalNotifications Open() {
    return LocalNotifications(file_, [this] { return now_; });
  }

  TempDir dir_;
  std::filesystem::path file_ = dir_ / "notifications.json";
  std::chrono::system_clock::time_point now_{std::chrono::hours(24 * 365 * 50)};
};

TEST_F(LocalNotificationsTest, ScheduleAndCancelAllHoldAcrossRuns) {
  const auto start = now_;
  {
    // The block ends this run before the next one opens, so the second can have the entries only
    // from the file.
    auto first = Open();
    EXPECT_TRUE(first.Schedule(Request(10min, "soon")));
    EXPECT_TRUE(first.Schedule(Request(24h, "tomorrow")));
  }
  {
    auto second = Open();
    ASSERT_EQ(second.Pending().size(), 2u);
    EXPECT_EQ(second.Pending()[0],
              (PendingNotification{
                  start + 10min, "BLACKJACK", "soon", {1.0f, 0.3f, 0.15f, 1.0f}, NotificationIcon::Bell}));
    EXPECT_EQ(second.Pending()[1].due, start + 24h);
    EXPECT_TRUE(second.CancelAll());
  }
  EXPECT_TRUE(Open().Pending().empty());
}

TEST_F(LocalNotificationsTest, DueOnesAreShownOnceAndLeaveTheFile) {
  const auto start = now_;
  auto run = Open();
  run.Schedule(Request(24h, "tomorrow"));
  run.Schedule(Request(10min, "soon"));
  FakeNotificationShower shower;

  // At 9 minutes neither is due; at exactly 10 minutes "soon" is, so the due moment itself counts.
  // The second ask at the same time finds it gone.
  now_ = start + 9min;
  EXPECT_EQ(run.ShowDue(shower), 0);
  now_ = start + 10min;
  EXPECT_EQ(run.ShowDue(shower), 1);
  EXPECT_EQ(run.ShowDue(shower), 0);
  EXPECT_EQ(Messages(shower.asked), std::vector<std::string>{"soon"});
  EXPECT_EQ(Messages(Open().Pending()), std::vector<std::string>{"tomorrow"});

  // A run that starts long after both were due shows them oldest first.
  run.Schedule(Request(30h, "later"));  // due after "tomorrow"
  now_ = start + 48h;
  shower.asked.clear();
  // "later" was scheduled at start + 10min and so is due at start + 30h10min, after "tomorrow" at
  // start + 24h. Both have passed at 48h, and the new run takes them from the file in order of due
  // time.
  auto next = Open();
  EXPECT_EQ(next.ShowDue(shower), 2);
  EXPECT_EQ(Messages(shower.asked), (std::vector<std::string>{"tomorrow", "later"}));
  EXPECT_TRUE(Open().Pending().empty());
}

TEST_F(LocalNotificationsTest, OneThatCannotBeShownStaysPending) {
  auto run = Open();
  run.Schedule(Request(0s, "now"));
  FakeNotificationShower shower;
  // The shower records the request but reports failure. ShowDue may drop an entry only after a
  // success, so the count is 0 and the file still has it.
  shower.works = false;
  EXPECT_EQ(run.ShowDue(shower), 0);
  EXPECT_EQ(shower.asked.size(), 1u);
  EXPECT_EQ(Messages(Open().Pending()), std::vector<std::string>{"now"});
}

TEST_F(LocalNotificationsTest, APileOfDueOnesShowsAFewAndDropsTheRest) {
  auto run = Open();
  // Delays of 0 to 9 seconds make all ten due an hour later. Three are shown, the oldest first;
  // the other seven leave the file unshown, with one error for the lot.
  for (int i = 0; i < 10; ++i) run.Schedule(Request(std::chrono::seconds(i), "n" + std::to_string(i)));
  now_ += 1h;
  FakeNotificationShower shower;
  LogCapture log;
  EXPECT_EQ(run.ShowDue(shower), LocalNotifications::kMostShownAtOnce);
  EXPECT_EQ(Messages(shower.asked), (std::vector<std::string>{"n0", "n1", "n2"}));
  EXPECT_TRUE(Open().Pending().empty());
  EXPECT_EQ(log.Errors().size(), 1u);
}

// Reads refuse what is not a regular file of a reminder file's size at once.
TEST_F(LocalNotificationsTest, PipeOrHugeFileIsRefusedAtOnceAndKeptAside) {
  for (const bool pipe : {true, false}) {
    SCOPED_TRACE(pipe ? "pipe" : "huge");
    // Clears the first round's leftovers: an old .damaged file would make the last check pass by
    // itself.
    std::filesystem::remove(file_);
    std::filesystem::remove(std::filesystem::path(file_.string() + ".damaged"));
    if (pipe) {
      // Opening a pipe for reading normally waits for a writer, and none ever comes, so a reader
      // that did not look at the file type first would hang here.
      ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    } else {
      WriteFile(file_, std::string(1 << 20, ' '));
    }
    LogCapture log;
    EXPECT_TRUE(Open().Pending().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(file_.string() + ".damaged")));
  }
}

TEST_F(LocalNotificationsTest, FailedWriteLeavesTheFileAsItWas) {
  auto run = Open();
  run.Schedule(Request(10min, "kept"));
  const std::string before = ReadFile(file_);
  std::filesystem::path temp = file_;
  temp += ".tmp";
  // A directory at this path cannot be opened for writing. The new contents go there before they
  // replace the real file, so the failure comes while the old file is untouched.
  std::filesystem::create_directory(temp);  // the temporary file cannot be made
  LogCapture log;

  EXPECT_FALSE(run.CancelAll());
  EXPECT_TRUE(run.Pending().empty());  // the change holds for this run
  EXPECT_EQ(ReadFile(file_), before);
  EXPECT_EQ(log.Errors().size(), 1u);
}

struct DamagedCase {
  const char* name;
  const char* contents;
};

class DamagedPendingFileTest : public LocalNotificationsTest,
                               public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPendingFileTest, IsKeptAsideAndLoggedAndNothingIsPending) {
  WriteFile(file_, GetParam().contents);
  LogCapture log;
  auto run = Open();

  EXPECT_TRUE(run.Pending().empty());
  ASSERT_EQ(log.Errors().size(), 1u);
  std::filesystem::path aside = file_;
  aside += ".damaged";
  EXPECT_EQ(ReadFile(aside), GetParam().contents);
  EXPECT_FALSE(std::filesystem::exists(file_));

  // The next scheduling starts a sound file.
  EXPECT_TRUE(run.Schedule(Request(10min, "fresh")));
  EXPECT_EQ(Messages(Open().Pending()), std::vector<std::string>{"fresh"});
}

// One bad entry condemns the whole file, even when the JSON itself is sound. The last row's time
// is 2^64 - 1, which fits an unsigned 64-bit number but not a signed one, so it must be refused,
// not wrapped to -1.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedPendingFileTest,
    testing::Values(
        DamagedCase{"Empty", ""}, DamagedCase{"NotJson", "\x01\x02garbage"},
        DamagedCase{"CutShort", R"({"version": 1, "pending": [{"dueUnixMs": 5, "title": "BLA)"},
        DamagedCase{"OtherVersion", R"({"version": 2, "pending": []})"},
        DamagedCase{"PendingNotAList", R"({"version": 1, "pending": {}})"},
        DamagedCase{
            "EntryWithoutMessage",
            R"({"version": 1, "pending": [{"dueUnixMs": 5, "title": "t", "smallIconColour": [1,1,1,1],)"
            R"( "smallIcon": "bell"}]})"},
        DamagedCase{"ColourOfThreeNumbers",
                    R"({"version": 1, "pending": [{"dueUnixMs": 5, "title": "t", "message": "m",)"
                    R"( "smallIconColour": [1,1,1], "smallIcon": "bell"}]})"},
        DamagedCase{"UnknownIcon",
                    R"({"version": 1, "pending": [{"dueUnixMs": 5, "title": "t", "message": "m",)"
                    R"( "smallIconColour": [1,1,1,1], "smallIcon": "trumpet"}]})"},
        DamagedCase{"NegativeTime",
                    R"({"version": 1, "pending": [{"dueUnixMs": -5, "title": "t", "message": "m",)"
                    R"( "smallIconColour": [1,1,1,1], "smallIcon": "bell"}]})"},
        DamagedCase{"TimeBeyondTheClock",
                    R"({"version": 1, "pending": [{"dueUnixMs": 18446744073709551615, "title": "t",)"
                    R"( "message": "m", "smallIconColour": [1,1,1,1], "smallIcon": "bell"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
