/*
 * Checks when a reminder replaces the pending one and when it leaves it alone. The first tests
 * pass a recording service and compare the exact calls and requests. The later ones use the real
 * pending file with a clock the test moves, and open it anew for each run, so only what was
 * written to the file carries over. The texts come from a small lookup that puts the language
 * before the key, which shows when a message was translated.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/services/Reminders.h"
#include "platform/FakeNotificationShower.h"
#include "platform/TestTempDir.h"
#include "platform/notifications/LocalNotifications.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Records the calls in order: "cancel" or "schedule <message>".
struct RecordingService : platform::NotificationService {
  bool Schedule(const platform::NotificationRequest& request) override {
    calls.push_back("schedule " + request.message);
    // The whole request is kept too, since the call text holds only the message. A cancel does not
    // clear this list.
    requests.push_back(request);
    return true;
  }
  bool CancelAll() override {
    calls.push_back("cancel");
    return true;
  }
  std::vector<std::string> calls;
  std::vector<platform::NotificationRequest> requests;
};

// Texts by key in the language of the moment.
struct Texts {
  // The returned lookup points back at this object, so it must not outlive it, and it reads the
  // language at the time of each call.
  LocalizedText Lookup() {
    return [this](std::string_view key) { return language + ":" + std::string(key); };
  }
  std::string language = "en";
};

// The "en:" prefix proves that the message went through the lookup; the title did not.
const platform::NotificationRequest kDailyBonus{
    10min, "BLACKJACK", "en:dailyBonus", {1.0f, 0.3f, 0.15f, 1.0f}, platform::NotificationIcon::Bell};
const platform::NotificationRequest kSpin{
    24h, "BLACKJACK", "en:spinNotif", {1.0f, 0.3f, 0.15f, 1.0f}, platform::NotificationIcon::Bell};

// An empty list means not even a cancel: a reminder that may not be scheduled must not remove one
// that is already pending.
TEST(Reminders, CancelThenScheduleOnlyWhenAllowed) {
  struct Case {
    const char* name;
    std::function<void(RecordingService&, const LocalizedText&)> call;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"load, spin waiting",
       [](auto& s, auto& t) { RemindDailyBonus(false, true, s, t); },
       {"cancel", "schedule en:dailyBonus"}},
      {"load, spin taken", [](auto& s, auto& t) { RemindDailyBonus(true, true, s, t); }, {}},
      {"load, notifications off", [](auto& s, auto& t) { RemindDailyBonus(false, false, s, t); }, {}},
      {"spin", [](auto& s, auto& t) { RemindSpin(true, s, t); }, {"cancel", "schedule en:spinNotif"}},
      {"spin, notifications off", [](auto& s, auto& t) { RemindSpin(false, s, t); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingService service;
    Texts texts;
    c.call(service, texts.Lookup());
    EXPECT_EQ(service.calls, c.calls);
  }
}

TEST(Reminders, CarryTheirDelayTitleColourAndIcon) {
  RecordingService service;
  Texts texts;
  RemindDailyBonus(false, true, service, texts.Lookup());
  RemindSpin(true, service, texts.Lookup());
  EXPECT_EQ(service.requests, (std::vector<platform::NotificationRequest>{kDailyBonus, kSpin}));
}

// The reminders over the real pending file, across runs of the game.
class RemindersAcrossRuns : public testing::Test {
 protected:
  // The clock reads now_ at each call, so a test can move time even while a run is open.
  platform::LocalNotifications Run() {
    return platform::LocalNotifications(dir_ / "n.json", [this] { return now_; });
  }
  std::vector<std::pair<std::chrono::system_clock::duration, std::string>> Pending() {
    std::vector<std::pair<std::chrono::system_clock::duration, std::string>> out;
    const auto run = Run();
    // Due times are given relative to the start, so the date chosen for it does not matter.
    for (const auto& p : run.Pending()) out.emplace_back(p.due - start_, p.message);
    return out;
  }

  testing_support::TempDir dir_;
  // Must stay declared before now_, which is initialised from it.
  const std::chrono::system_clock::time_point start_{std::chrono::hours(24 * 365 * 50)};
  std::chrono::system_clock::time_point now_ = start_;
  Texts texts_;
};

TEST_F(RemindersAcrossRuns, CollectingTheSpinReplacesTheStartReminder) {
  {
    auto run = Run();
    RemindDailyBonus(false, true, run, texts_.Lookup());
  }
  EXPECT_EQ(Pending(), (decltype(Pending()){{10min, "en:dailyBonus"}}));

  now_ = start_ + 3min;
  {
    auto run = Run();
    RemindSpin(true, run, texts_.Lookup());
  }
  // The delay counts from the moment of the spin, three minutes in, and the 10-minute reminder is
  // gone.
  EXPECT_EQ(Pending(), (decltype(Pending()){{24h + 3min, "en:spinNotif"}}));

  // The next start finds the spin taken: the 24-hour reminder stays.
  now_ = start_ + 1h;
  {
    auto run = Run();
    RemindDailyBonus(true, true, run, texts_.Lookup());
  }
  EXPECT_EQ(Pending(), (decltype(Pending()){{24h + 3min, "en:spinNotif"}}));
}

TEST_F(RemindersAcrossRuns, WithNotificationsOffAnEarlierReminderStillComes) {
  {
    auto run = Run();
    RemindDailyBonus(false, true, run, texts_.Lookup());
  }
  texts_.language = "tr";  // a later run in another language changes nothing pending
  {
    auto run = Run();
    RemindSpin(false, run, texts_.Lookup());
    RemindDailyBonus(false, false, run, texts_.Lookup());
  }
  now_ = start_ + 10min;
  auto run = Run();
  testing_support::FakeNotificationShower shower;
  // Exactly ten minutes after scheduling already counts as due. The message is still English, so
  // the text was fixed when it was scheduled.
  EXPECT_EQ(run.ShowDue(shower), 1);
  ASSERT_EQ(shower.asked.size(), 1u);
  EXPECT_EQ(shower.asked[0].title, "BLACKJACK");
  EXPECT_EQ(shower.asked[0].message, "en:dailyBonus");
}

}  // namespace
}  // namespace game
