// The live profile across a run: first launch, a discarded copy, the save
// moments, the music switch and the reminder after a load.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/SaveFile.h"
#include "game/profile/TimeScript.h"
#include "game/profile/UltimateController.h"
#include "platform/TestTempDir.h"

namespace {

using game::UltimateController;

// Keeps what a real service would still have pending: a cancel empties the list, so a request
// found there was scheduled after the last cancel.
class RecordingNotifications : public platform::NotificationService {
 public:
  bool Schedule(const platform::NotificationRequest& request) override {
    scheduled.push_back(request);
    return true;
  }
  bool CancelAll() override {
    ++cancels;
    scheduled.clear();
    return true;
  }
  std::vector<platform::NotificationRequest> scheduled;
  int cancels = 0;
};

// Each test gets its own data folder, and NewRun replaces the world on it, so only the files and
// the shared notification recorder carry over from one run to the next.
class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() {
    engine::SetLogToStderr(false);
    // The hook is a plain function without captures, so the fixture travels as the self pointer.
    // Error and ordinary lines both go into logs.
    engine::SetLogHook([](bool, std::string_view line, void* self) { static_cast<ProfileTest*>(self)->logs.emplace_back(line); },
                       this);
  }
  ~ProfileTest() override {
    // The world goes first, while the hook and the folder still exist: anything it logs on its way
    // out needs a live fixture behind the self pointer.
    world.reset();
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
  }

  // A new run of the game on the same data folder.
  void NewRun() {
    // Shutdown saves, so the next world finds this run's values. A test may already have shut the
    // world down itself, so this can be the second call on it.
    if (world) world->Shutdown();
    world = std::make_unique<engine::World>();
    world->app.persistentDataPath = dir.path().string();
    // The two scenes start with different balances, 1000 and 5, so a test can tell whose profile
    // survived.
    world->AddScene({"Profile", nullptr, [this](engine::World& w) { BuildProfile(w, 1000); }});
    world->AddScene({"Second", nullptr, [this](engine::World& w) { BuildProfile(w, 5); }});
  }
  // The balance is set after the component is added, yet a later run ends with the saved 1234 and
  // not 1000. Loading therefore has to come after this builder's assignments, which also puts the
  // recorder in place before the first reminder.
  void BuildProfile(engine::World& w, double startingChips) {
    auto* object = w.CreateObject("UltimateController");
    auto* profile = object->AddComponent<UltimateController>();
    profile->chips = startingChips;
    profile->UseNotificationService(notifications);
    auto* music = w.CreateObject("Music", object);
    profile->muzik = engine::Ref<engine::AudioSource>(music->AddComponent<engine::AudioSource>());
  }
  int CountLogs(const std::string& line) const {
    int n = 0;
    // Compares whole lines, so counting "save" leaves out longer lines that merely contain the
    // word.
    for (auto& l : logs) n += l == line;
    return n;
  }
  std::string SaveBytes() const { return testing_support::ReadFile(game::SaveFilePath(dir.path())); }

  testing_support::TempDir dir;
  std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
  std::unique_ptr<engine::World> world;
  std::vector<std::string> logs;
};

TEST_F(ProfileTest, FirstLaunchStartsNewPlayerAndLaterRunsLoadIt) {
  NewRun();
  world->LoadSceneNow(0);
  world->Step(1 / 60.0);
  auto* profile = UltimateController::Instance();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(CountLogs("ultimate awake"), 1);
  EXPECT_TRUE(profile->isFirstSession);
  EXPECT_EQ(profile->chips, 1000);
  EXPECT_EQ(profile->dayCount, 1);
  EXPECT_NE(profile->statLastday, game::DateTime{});
  EXPECT_TRUE(notifications->scheduled.empty());
  EXPECT_EQ(world->time.targetFrameRate, 60);
  EXPECT_EQ(world->time.vSyncCount, 1);
  profile->chips = 1234;
  profile->notifications = false;  // not kept: every launch starts with it on
  world->Shutdown();                // the end of the run saves
  // The instance is gone after the shutdown, so the old pointer must not be used and is fetched
  // again below.
  EXPECT_EQ(UltimateController::Instance(), nullptr);

  NewRun();
  world->LoadSceneNow(0);
  profile = UltimateController::Instance();
  ASSERT_NE(profile, nullptr);
  EXPECT_FALSE(profile->isFirstSession);
  EXPECT_EQ(profile->chips, 1234);
  // Loading adds a day to the saved count: 1 + 1 = 2.
  EXPECT_EQ(profile->dayCount, 2);
  EXPECT_TRUE(profile->notifications);
  // The wheel is waiting, so one daily reminder is pending, ten minutes out.
  ASSERT_EQ(notifications->scheduled.size(), 1u);
  EXPECT_EQ(notifications->scheduled[0].delay, std::chrono::minutes(10));
  EXPECT_EQ(notifications->scheduled[0].title, "BLACKJACK");
}

TEST_F(ProfileTest, LaterCopyIsDiscardedWithoutTouchingTheFile) {
  NewRun();
  world->LoadSceneNow(0);
  world->Step(1 / 60.0);
  auto* live = UltimateController::Instance();
  // Differs from both scenes' starting balances, so a copy that took over or wrote the file would
  // show.
  live->chips = 777;
  live->Save();
  std::string saved = SaveBytes();
  int saves = CountLogs("save");

  world->LoadScene(1);  // holds a copy that starts with 5 chips
  for (int i = 0; i < 3; ++i) world->Step(1 / 60.0);
  EXPECT_EQ(UltimateController::Instance(), live);
  EXPECT_EQ(live->chips, 777);
  int profiles = 0;
  // Walks all objects, because Instance alone would not reveal a second profile left in the world.
  world->ForEach([&](engine::GameObject& o) { profiles += o.GetComponent<UltimateController>() != nullptr; });
  EXPECT_EQ(profiles, 1);
  EXPECT_EQ(CountLogs("ultimate awake"), 1);
  EXPECT_EQ(CountLogs("save"), saves);
  EXPECT_EQ(SaveBytes(), saved);
}

TEST_F(ProfileTest, PauseAndResumeEachSave) {
  NewRun();
  world->LoadSceneNow(0);
  world->Step(1 / 60.0);
  UltimateController::Instance()->chips = 4321;
  world->SetPaused(true);
  std::string first = SaveBytes();
  world->SetPaused(false);
  EXPECT_EQ(CountLogs("ultimate pause: True"), 1);
  EXPECT_EQ(CountLogs("ultimate pause: False"), 1);
  // One save for the pause and one for the resume; loading the scene and the first frame add none.
  EXPECT_EQ(CountLogs("save"), 2);
  EXPECT_EQ(SaveBytes(), first);
  EXPECT_TRUE(UltimateController::Instance()->ClosingSignal);
  auto read = game::ReadSaveFile(dir.path());
  ASSERT_EQ(read.state, game::SaveFileState::Loaded);
  EXPECT_EQ(read.data.chips, 4321);
}

TEST_F(ProfileTest, MusicFollowsTheSettingWithinAFrame) {
  NewRun();
  world->LoadSceneNow(0);
  world->Step(1 / 60.0);
  auto* profile = UltimateController::Instance();
  auto* music = profile->muzik.get();
  EXPECT_TRUE(music->enabled());
  // Only the field changes and nothing is called, so the profile has to compare it with the audio
  // source during the frame.
  profile->music = false;
  world->Step(1 / 60.0);
  EXPECT_FALSE(music->enabled());
  profile->music = true;
  world->Step(1 / 60.0);
  EXPECT_TRUE(music->enabled());
}

TEST(PlayTimeTest, FormatsDaysHoursMinutesSeconds) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{0, "00:00:00:00"}, {3661, "00:01:01:01"}, {93784, "01:02:03:04"}, {8640000, "100:00:00:00"}};
  for (auto& c : cases) EXPECT_EQ(game::FormatPlayTime(c.seconds), c.text) << c.seconds;
}

TEST_F(ProfileTest, PlayTimeCountsRealSecondsOfTheScene) {
  NewRun();
  world->LoadSceneNow(0);
  world->CreateObject("Clock")->AddComponent<game::TimeScript>();
  world->time.timeScale = 1.3f;  // fast mode must not inflate play time
  // 3661 frames make about 61.02 real seconds; the extra frame keeps rounding in the sum from
  // ending just below 61. Scaled by 1.3 it would be about 79.
  for (int i = 0; i < 60 * 61 + 1; ++i) world->Step(1 / 60.0);
  world->LoadScene(1);
  world->Step(1 / 60.0);
  auto* profile = UltimateController::Instance();
  // Checked once the clock's scene has been left. The total is exactly 61, without the fraction.
  EXPECT_EQ(profile->totalPlayTimeFloat, 61);
  EXPECT_EQ(profile->totalTime, "00:00:01:01");
}

}  // namespace
