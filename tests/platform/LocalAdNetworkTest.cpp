// The desktop's rewarded-video service: callbacks after its delays, on its
// own thread, as the clock is moved; the switches that make it fail; a video
// shown once, its reward only at the clip's end; and its settings file.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/TestLogCapture.h"
#include "platform/TestTempDir.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/RewardedVideoSettings.h"

namespace {

using platform::ads::LocalAdNetwork;
using platform::ads::RewardedVideoSettings;

// A screen the test plays: it keeps the clip's events for the test to raise.
class HeldScreen final : public platform::ads::VideoScreen {
 public:
  // A refusal returns before anything is recorded, so plays stays 0 and no events are held. An
  // accepted clip does not run by itself: nothing happens until the test calls a member of events.
  bool Play(double seconds, Events e) override {
    if (refuse) return false;
    lastSeconds = seconds;
    events = std::move(e);
    ++plays;
    return true;
  }
  Events events;
  double lastSeconds = 0;
  int plays = 0;
  bool refuse = false;
};

// What a real screen does once it is put away: it lets go of the video's
// events. Held, they hold the video, which holds the screen, and neither
// would ever be freed.
struct LetGoOfEvents {
  // Owning the screen here keeps it alive until the destructor has emptied its events. The tests
  // declare this guard before the network, and locals are destroyed in reverse, so the network
  // goes first and only then is the ring of owners cut.
  std::shared_ptr<HeldScreen> screen;
  ~LetGoOfEvents() { screen->events = {}; }
};

RewardedVideoSettings Settings() {
  RewardedVideoSettings s;
  s.adUnitId = "unit";
  s.initializeSeconds = 0.5;
  s.loadSeconds = 1.0;
  s.clipSeconds = 4.0;
  return s;
}

// What the callbacks saw, written from the service's thread.
struct Heard {
  // Atomic because the service's thread raises them while the test's thread reads them.
  std::atomic<int> initialised{0}, loaded{0}, failedLoads{0}, rewards{0}, opened{0}, failedShows{0},
      closed{0};
  // Starts true and can only be cleared, by Note, so it also holds when no callback came. The
  // counters beside it have to show that some did.
  std::atomic<bool> offMainThread{true};
  std::shared_ptr<platform::ads::RewardedAd> ad;  // set on the service's thread, read after Advance
  std::string loadError, showError;
  // Taken when the object is made, so a Heard must be made on the test's own thread for Note to
  // tell the two apart.
  std::thread::id main = std::this_thread::get_id();
  void Note() {
    if (std::this_thread::get_id() == main) offMainThread = false;
  }
};

// The callback keeps a reference to heard, so heard has to outlive the network that may still call
// it. The tests declare it before the network, which is therefore destroyed first. A present error
// means the load failed, and the ad is then left as it was.
platform::ads::LoadCallback Loading(Heard& heard) {
  return
      [&heard](std::shared_ptr<platform::ads::RewardedAd> ad, std::optional<platform::ads::LoadAdError> e) {
        heard.Note();
        if (e) {
          heard.loadError = e->ToString();
          ++heard.failedLoads;
          return;
        }
        heard.ad = ad;
        ++heard.loaded;
      };
}

// Needs a loaded ad, so it comes after the Advance that delivers one. In the comma expressions
// Note runs first, then the count goes up.
void Watch(Heard& heard, platform::ads::RewardedAd& ad) {
  ad.Attach({.opened = [&heard] { heard.Note(), ++heard.opened; },
             .failed =
                 [&heard](const platform::ads::AdError& e) {
                   heard.Note();
                   heard.showError = e.message;
                   ++heard.failedShows;
                 },
             .closed = [&heard] { heard.Note(), ++heard.closed; }});
}

TEST(LocalAdNetworkTest, CallbacksComeAfterTheirDelaysOnTheServicesThread) {
  Heard heard;
  LocalAdNetwork network(Settings());
  network.Initialize([&] { heard.Note(), ++heard.initialised; });
  // Advance takes the clock's new reading, not a step to add. Moving to 0.49 leaves initialising,
  // due at 0.5, unanswered; moving to exactly 0.5 answers it, so a due time is inclusive.
  network.Advance(0.49);
  EXPECT_EQ(heard.initialised, 0);
  network.Advance(0.5);
  EXPECT_EQ(heard.initialised, 1) << "Advance waits for what has come due";
  network.Load("unit", {}, Loading(heard));  // asked at 0.5: due at 1.5
  network.Advance(1.4);
  EXPECT_EQ(heard.loaded, 0);
  network.Advance(1.5);
  EXPECT_EQ(heard.loaded, 1);
  ASSERT_TRUE(heard.ad);
  EXPECT_TRUE(heard.ad->CanShowAd());
  EXPECT_NE(heard.ad->ResponseInfo().find("unit"), std::string::npos);
  EXPECT_TRUE(heard.offMainThread);
  EXPECT_EQ(network.pending(), 0);
}

TEST(LocalAdNetworkTest, AVideoPlaysOnceAndEarnsOnlyAtItsEnd) {
  Heard heard;
  auto screen = std::make_shared<HeldScreen>();
  LetGoOfEvents letGo{screen};
  LocalAdNetwork network(Settings(), screen);
  network.Load("unit", {}, Loading(heard));
  network.Advance(1.0);
  ASSERT_TRUE(heard.ad);
  Watch(heard, *heard.ad);
  heard.ad->Show([&](const platform::ads::Reward&) { heard.Note(), ++heard.rewards; });
  // These hold before the clock moves again: by the time Show returns, it has used up the ad and
  // handed the clip to the screen with the 4.0 seconds from the settings.
  EXPECT_FALSE(heard.ad->CanShowAd());
  EXPECT_EQ(screen->plays, 1);
  EXPECT_EQ(screen->lastSeconds, 4.0);
  network.Advance(1.1);
  EXPECT_EQ(heard.opened, 1);
  EXPECT_EQ(heard.rewards, 0);
  // The test raises these on its own thread, yet offMainThread must still hold below. The service
  // therefore has to pass them over to its own thread, and the counts are read only after Advance
  // has let that happen.
  screen->events.earned();
  screen->events.closed();
  network.Advance(1.2);
  EXPECT_EQ(heard.rewards, 1);
  EXPECT_EQ(heard.closed, 1);
  EXPECT_TRUE(heard.offMainThread);
  // Shown once: asking again fails to show.
  heard.ad->Show([&](const platform::ads::Reward&) { ++heard.rewards; });
  network.Advance(1.3);
  EXPECT_EQ(heard.failedShows, 1);
  EXPECT_EQ(screen->plays, 1);
}

TEST(LocalAdNetworkTest, AVideoClosedEarlyEarnsNothing) {
  Heard heard;
  auto screen = std::make_shared<HeldScreen>();
  LetGoOfEvents letGo{screen};
  LocalAdNetwork network(Settings(), screen);
  network.Load("unit", {}, Loading(heard));
  network.Advance(1.0);
  Watch(heard, *heard.ad);
  heard.ad->Show([&](const platform::ads::Reward&) { ++heard.rewards; });
  screen->events.closed();
  network.Advance(2.0);
  EXPECT_EQ(heard.closed, 1);
  EXPECT_EQ(heard.rewards, 0);
}

struct FailureCase {
  const char* name;
  void (*configure)(RewardedVideoSettings&);
  const char* unit;
  bool refuseScreen;
  // What the run should report. When loads is false no ad arrives and the test returns early, so
  // shows is not looked at.
  bool initialises, loads, shows;
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class LocalAdNetworkFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LocalAdNetworkFailureTest, FailsWhereItIsToldTo) {
  const FailureCase& c = GetParam();
  testing_support::LogCapture log;
  RewardedVideoSettings s = Settings();
  if (c.configure) c.configure(s);
  auto screen = std::make_shared<HeldScreen>();
  LetGoOfEvents letGo{screen};
  screen->refuse = c.refuseScreen;
  Heard heard;
  LocalAdNetwork network(s, screen);
  network.Initialize([&] { ++heard.initialised; });
  // Asked without waiting for initialising to finish: the case where that never completes still
  // expects the load to succeed.
  network.Load(c.unit, {}, Loading(heard));
  network.Advance(10);
  EXPECT_EQ(heard.initialised, c.initialises ? 1 : 0);
  EXPECT_EQ(heard.loaded, c.loads ? 1 : 0);
  EXPECT_EQ(heard.failedLoads, c.loads ? 0 : 1);
  if (!heard.ad) return;
  Watch(heard, *heard.ad);
  heard.ad->Show([&](const platform::ads::Reward&) { ++heard.rewards; });
  network.Advance(11);
  EXPECT_EQ(heard.opened, c.shows ? 1 : 0);
  EXPECT_EQ(heard.failedShows, c.shows ? 0 : 1);
  // A video that failed to show stays showable, as the network holds it.
  if (!c.shows) {
    EXPECT_TRUE(heard.ad->CanShowAd());
  }
}

// The stage that fails decides the flags. Asking for "other" while "unit" is configured fails the
// load, so there is nothing to show; a refusing screen lets the load through and fails only when
// Play returns false.
INSTANTIATE_TEST_SUITE_P(
    Switches, LocalAdNetworkFailureTest,
    ::testing::Values(FailureCase{"Working", nullptr, "unit", false, true, true, true},
                      FailureCase{"InitialisationNeverCompletes",
                                  [](RewardedVideoSettings& s) { s.failInitialize = true; }, "unit", false,
                                  false, true, true},
                      FailureCase{"LoadsFail", [](RewardedVideoSettings& s) { s.failLoads = true; }, "unit",
                                  false, true, false, false},
                      FailureCase{"ShowsFail", [](RewardedVideoSettings& s) { s.failShows = true; }, "unit",
                                  false, true, true, false},
                      FailureCase{"AnotherAdUnit", nullptr, "other", false, true, false, false},
                      FailureCase{"NoAdUnitSet", [](RewardedVideoSettings& s) { s.adUnitId.clear(); }, "",
                                  false, true, false, false},
                      FailureCase{"NoScreenToShowOn", nullptr, "unit", true, true, true, false}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(LocalAdNetworkTest, AFreedVideoRaisesNothingAndANetworkGoneWithCallbacksDueIsSafe) {
  Heard heard;
  auto screen = std::make_shared<HeldScreen>();
  LetGoOfEvents letGo{screen};
  {
    LocalAdNetwork network(Settings(), screen);
    network.Load("unit", {}, Loading(heard));
    network.Advance(1.0);
    Watch(heard, *heard.ad);
    heard.ad->Show([&](const platform::ads::Reward&) { ++heard.rewards; });
    // Destroyed while the clip is on the screen. The screen still holds the events and raises them
    // next, but neither the reward nor the closing may come out at Advance.
    heard.ad->Destroy();
    screen->events.earned();
    screen->events.closed();
    network.Advance(2.0);
    EXPECT_EQ(heard.rewards, 0);
    EXPECT_EQ(heard.closed, 0);
    network.Load("unit", {}, Loading(heard));  // still pending when the network goes
  }
  // This 1 is from the first load. The second was due at 3.0, one second after the clock's 2.0,
  // and the network's destructor must drop it instead of calling back.
  EXPECT_EQ(heard.loaded, 1);
  // The video outlives its network: asking it anything does nothing.
  EXPECT_FALSE(heard.ad->CanShowAd());
  // Nothing is checked afterwards: the call only has to return without touching the network that
  // is gone.
  heard.ad->Show([&](const platform::ads::Reward&) { ++heard.rewards; });
}

// --- The settings file ------------------------------------------------------

struct SettingsCase {
  const char* name;
  const char* dataFile;     // nullptr: none
  const char* shippedFile;  // nullptr: none
  std::string unit;
  double clip;
  bool failLoads;
  bool logsError;
  friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }
};

class RewardedVideoSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(RewardedVideoSettingsTest, ReadsTheFirstFileThatHasThem) {
  const SettingsCase& c = GetParam();
  testing_support::TempDir data, shipped;
  if (c.dataFile) testing_support::WriteFile(data / "build-settings.json", c.dataFile);
  if (c.shippedFile) testing_support::WriteFile(shipped / "build-settings.json", c.shippedFile);
  testing_support::LogCapture log;
  RewardedVideoSettings s = platform::ads::ReadRewardedVideoSettings(
      {data / "build-settings.json", shipped / "build-settings.json"});
  EXPECT_EQ(s.adUnitId, c.unit);
  EXPECT_EQ(s.clipSeconds, c.clip);
  EXPECT_EQ(s.failLoads, c.failLoads);
  EXPECT_EQ(!log.Errors().empty(), c.logsError);
}

constexpr const char* kShipped =
    R"({"rewardedVideo": {"adUnitId": "shipped", "clipSeconds": 5, "loadSeconds": 1}})";

// A readable file without a rewardedVideo part is passed over silently, while a damaged one is
// passed over with an error. Inside the chosen part each bad value falls back on its own: with a
// clip of 1e9 or -3 the id "u" is kept and the clip becomes 5. With no file at all the defaults
// stand and an error is logged.
INSTANTIATE_TEST_SUITE_P(
    Files, RewardedVideoSettingsTest,
    ::testing::Values(
        SettingsCase{"ShippedOnly", nullptr, kShipped, "shipped", 5, false, false},
        SettingsCase{"DataFolderWins", R"({"rewardedVideo": {"adUnitId": "tester", "failLoads": true}})",
                     kShipped, "tester", 5, true, false},
        SettingsCase{"DataFileForOtherSettingsOnly", R"({"store": {"rateUrl": "https://x"}})", kShipped,
                     "shipped", 5, false, false},
        SettingsCase{"DamagedDataFileIsSkipped", "{ not json", kShipped, "shipped", 5, false, true},
        SettingsCase{"AbsurdClipKeepsItsDefault",
                     R"({"rewardedVideo": {"adUnitId": "u", "clipSeconds": 1e9}})", nullptr, "u", 5, false,
                     true},
        SettingsCase{"NegativeClipKeepsItsDefault",
                     R"({"rewardedVideo": {"adUnitId": "u", "clipSeconds": -3}})", nullptr, "u", 5, false,
                     true},
        SettingsCase{"WrongTypesKeepTheirDefaults",
                     R"({"rewardedVideo": {"adUnitId": 7, "clipSeconds": "long", "failLoads": "yes"}})",
                     nullptr, "", 5, false, true},
        SettingsCase{"NoneAtAll", nullptr, nullptr, "", 5, false, true}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

}  // namespace
