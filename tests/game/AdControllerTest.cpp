// The rewarded-video controller against a service the test plays by hand:
// one controller for the run, the initialisation retries and the request
// limit, rewards reaching their handler on the next frame (also when the
// service calls back from its own thread, late or out of order), and no
// reward for a video closed early.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/ScriptedAdService.h"
#include "game/services/AdController.h"
#include "game/services/AdRewardController.h"

namespace {

using game::AdController;
using game::RewardType;
using testsupport::ScriptedAdService;

constexpr float kFrame = 1.0f / 60.0f;

class FakeMenu : public engine::Component<FakeMenu>, public game::MenuVideoRewards {
 public:
  void RewAdButtonActivate() override { ++activations; }
  void HandleWatchAndEarn() override { ++watchAndEarn; }
  void HandleLevelUp() override { ++levelUps; }
  void HandleSpin() override { ++spins; }
  int activations = 0, watchAndEarn = 0, levelUps = 0, spins = 0;
};

class AdControllerTest : public ::testing::Test {
 protected:
  AdControllerTest() {
    engine::SetLogToStderr(false);
    engine::SetLogHook(
        [](bool error, std::string_view line, void* self) {
          auto* t = static_cast<AdControllerTest*>(self);
          std::lock_guard lock(t->logMutex);
          t->logs.emplace_back(std::string(error ? "E " : "I ") + std::string(line));
        },
        this);
    world.AddScene({"First", nullptr, [this](engine::World& w) { Build(w, first); }});
    world.AddScene({"Later", nullptr, [this](engine::World& w) { Build(w, later); }});
    world.LoadSceneNow(0);
    ads = AdController::Instance();
  }
  ~AdControllerTest() override {
    world.Shutdown();
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
  }

  // A scene holding a controller with `service`, and the menu with its AdRewardController.
  void Build(engine::World& w, const std::shared_ptr<ScriptedAdService>& service) {
    w.CreateObject("AdController")->AddComponent<AdController>()->UseService(service, "unit-1");
    auto* menuObject = w.CreateObject("Menu");
    menu = menuObject->AddComponent<FakeMenu>();
    menuObject->AddComponent<game::AdRewardController>()->SetMenuController(*menu);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }

  // Initialised, with a video loaded and handed over.
  testsupport::ScriptedAd* Ready() {
    Frames(1);
    first->CompleteInitialize();
    Frames(1);
    auto* ad = first->LoadSucceeds();
    Frames(1);
    return ad;
  }

  std::size_t Logged(std::string_view line) {
    std::lock_guard lock(logMutex);
    std::size_t n = 0;
    for (auto& l : logs) n += l == line;
    return n;
  }

  std::shared_ptr<ScriptedAdService> first = std::make_shared<ScriptedAdService>();
  std::shared_ptr<ScriptedAdService> later = std::make_shared<ScriptedAdService>();
  engine::World world;
  AdController* ads = nullptr;
  FakeMenu* menu = nullptr;
  std::mutex logMutex;
  std::vector<std::string> logs;
};

TEST_F(AdControllerTest, ASecondControllerDiscardsItselfAndTheFirstKeepsItsVideo) {
  auto* ad = Ready();
  ASSERT_TRUE(ads->VideoLoaded);
  world.LoadSceneNow(1);
  Frames(2);
  EXPECT_EQ(AdController::Instance(), ads);
  int controllers = 0;
  world.ForEach([&](engine::GameObject& o) { controllers += o.GetComponent<AdController>() != nullptr; });
  EXPECT_EQ(controllers, 1);
  EXPECT_TRUE(ads->holdsVideo());
  EXPECT_FALSE(ad->destroyed);
  EXPECT_EQ(later->initializeCalls, 0) << "the discarded copy never reaches its service";
  // The later scene's menu is the one that gets the rewards now.
  ads->ShowRewarded(RewardType::SpinWheel);
  ad->EarnReward();
  ad->Close();
  Frames(1);
  EXPECT_EQ(menu->spins, 1);
}

TEST_F(AdControllerTest, InitialisationIsRetriedEveryThreeSecondsSixTimesPerGrant) {
  // The service never reports back. The controller's own start tries once,
  // then its scene's start grants six attempts, one every 3 s.
  Frames(1);
  EXPECT_EQ(first->initializeCalls, 2);
  Seconds(2.9f);
  EXPECT_EQ(first->initializeCalls, 2);
  Seconds(0.2f);
  EXPECT_EQ(first->initializeCalls, 3);
  Seconds(40.0f);
  EXPECT_EQ(first->initializeCalls, 7);
  // A later scene start grants six more.
  ads->Init();
  Seconds(40.0f);
  EXPECT_EQ(first->initializeCalls, 13);
  // Once it completes, the retries stop and a video is asked for.
  first->CompleteInitialize();
  Frames(1);
  EXPECT_TRUE(ads->isInitialized());
  EXPECT_EQ(first->loadCalls, 1);
  const int calls = first->initializeCalls;
  ads->Init();
  Seconds(10.0f);
  EXPECT_EQ(first->initializeCalls, calls);
}

TEST_F(AdControllerTest, AtMostFiveLoadRequestsUntilOneSucceeds) {
  Frames(1);
  first->CompleteInitialize();
  Frames(1);
  ASSERT_EQ(first->loadCalls, 1);
  EXPECT_EQ(first->units.at(0), "unit-1");
  for (int i = 0; i < 8; ++i) {
    if (first->pendingLoads() > 0) first->LoadFails();
    Frames(1);
    EXPECT_FALSE(ads->VideoLoaded);
    // No retry on a failure; only the next scene start asks again.
    ads->Init();
    Frames(1);
  }
  EXPECT_EQ(first->loadCalls, 5);
  EXPECT_EQ(Logged("E Rewarded ad failed to load an ad with error : code 3: No fill."), 5u);
  EXPECT_EQ(ads->requestCount(), 5) << "a scene start resets only the initialisation count";
}

TEST_F(AdControllerTest, ALoadedVideoIsHandedOverOnTheNextFrame) {
  Frames(1);
  first->CompleteInitialize();
  Frames(1);
  ScriptedAdService::FromAnotherThread([&] { first->LoadSucceeds(); });
  EXPECT_EQ(menu->activations, 0);
  EXPECT_FALSE(ads->VideoLoaded);
  int enabled = 0;
  ads->EnableButtons.push_back([&] { ++enabled; });
  Frames(1);
  EXPECT_TRUE(ads->VideoLoaded);
  EXPECT_EQ(menu->activations, 1);
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(ads->requestCount(), 0);
  EXPECT_EQ(Logged("I Rewarded ad loaded with response : scripted video"), 1u);
}

struct PurposeCase {
  RewardType type;
  int FakeMenu::*handler;
};

class AdPurposeTest : public AdControllerTest, public ::testing::WithParamInterface<PurposeCase> {};

TEST_P(AdPurposeTest, AWatchedVideoReachesItsHandlerOnceOnTheNextFrame) {
  auto* ad = Ready();
  int watched = 0, disabled = 0, closed = 0;
  ads->RewardedWatched.push_back([&] { ++watched; });
  ads->DisableButtons.push_back([&] { ++disabled; });
  ads->RewardedClosed.push_back([&] { ++closed; });
  auto* scene = world.FindObjectOfType<game::AdRewardController>();
  scene->WatchRewardedAd(std::int32_t(GetParam().type));
  ASSERT_EQ(ad->shows, 1);
  // The network's thread reports the reward and the closing between two frames.
  ScriptedAdService::FromAnotherThread([&] {
    ad->Open();
    ad->EarnReward();
    ad->Close();
  });
  EXPECT_EQ(menu->*GetParam().handler, 0) << "nothing happens off the frame";
  Frames(1);
  EXPECT_EQ(menu->*GetParam().handler, 1);
  EXPECT_EQ(menu->watchAndEarn + menu->levelUps + menu->spins, 1) << "only its own handler";
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(disabled, 2);  // after the reward and after the closing
  EXPECT_EQ(first->loadCalls, 2) << "the closing asked for the next video at once";
  EXPECT_EQ(ads->requestCount(), 0) << "a delivered reward starts the request count over";
  EXPECT_TRUE(ad->destroyed);
  Frames(10);
  EXPECT_EQ(menu->*GetParam().handler, 1);
  EXPECT_EQ(Logged("I rewarded video watched, time to give reward"), 1u);
  EXPECT_EQ(Logged("I /////ADS/////- Rewarded opened."), 1u);
  EXPECT_EQ(Logged("I /////ADS/////- Rewarded closed."), 1u);
}

INSTANTIATE_TEST_SUITE_P(MenuPurposes, AdPurposeTest,
                         ::testing::Values(PurposeCase{RewardType::WatchAndEarn, &FakeMenu::watchAndEarn},
                                           PurposeCase{RewardType::MenuLevelUp, &FakeMenu::levelUps},
                                           PurposeCase{RewardType::SpinWheel, &FakeMenu::spins}));

TEST_F(AdControllerTest, AVideoClosedEarlyPaysNothingAndTheNextIsAskedForAtOnce) {
  auto* ad = Ready();
  ads->ShowRewarded(RewardType::WatchAndEarn);
  ASSERT_TRUE(ads->showingVideo());
  ScriptedAdService::FromAnotherThread([&] { ad->Close(); });
  Frames(1);
  EXPECT_EQ(menu->watchAndEarn, 0);
  EXPECT_FALSE(ads->showingVideo());
  EXPECT_EQ(first->loadCalls, 2);
  EXPECT_FALSE(ads->VideoLoaded);
  Frames(30);
  EXPECT_EQ(menu->watchAndEarn, 0);
}

TEST_F(AdControllerTest, SlowCallbacksStillPayOnceInWhateverOrderTheyCome) {
  auto* ad = Ready();
  ads->ShowRewarded(RewardType::SpinWheel);
  // The closing comes first; the reward three frames later, from another thread.
  ad->Close();
  Frames(3);
  EXPECT_EQ(menu->spins, 0);
  ScriptedAdService::FromAnotherThread([&] { ad->EarnReward(); });
  Frames(1);
  EXPECT_EQ(menu->spins, 1);
  Frames(5);
  EXPECT_EQ(menu->spins, 1);
}

TEST_F(AdControllerTest, AFailedShowKeepsTheVideoAndPaysNothing) {
  auto* ad = Ready();
  ad->failShow = true;
  ads->ShowRewarded(RewardType::WatchAndEarn);
  ad->FailToShow("the screen is busy");
  Frames(1);
  EXPECT_EQ(Logged("I /////ADS/////- Rewarded FAILED to show: the screen is busy"), 1u);
  EXPECT_FALSE(ads->showingVideo());
  EXPECT_TRUE(ads->holdsVideo());
  EXPECT_TRUE(ads->VideoLoaded);
  EXPECT_EQ(menu->watchAndEarn, 0);
  EXPECT_EQ(first->loadCalls, 1);
}

TEST_F(AdControllerTest, AskingWithoutAVideoOrForAnUnknownPurposeDoesNothing) {
  Frames(1);
  auto* scene = world.FindObjectOfType<game::AdRewardController>();
  scene->WatchRewardedAd(std::int32_t(RewardType::WatchAndEarn));  // nothing loaded yet
  EXPECT_FALSE(ads->showingVideo());
  auto* ad = Ready();
  scene->WatchRewardedAd(7);
  scene->WatchRewardedAd(-1);
  EXPECT_EQ(ad->shows, 0);
  std::lock_guard lock(logMutex);
  int refusals = 0;
  for (auto& l : logs) refusals += l.find("unknown purpose") != std::string::npos && l[0] == 'E';
  EXPECT_EQ(refusals, 2);
}

TEST_F(AdControllerTest, ARewardWithNobodyToTakeItIsLoggedNotPaid) {
  auto* ad = Ready();
  ads->ShowRewarded(RewardType::IngameReward);  // no table is registered
  ad->EarnReward();
  ad->Close();
  Frames(1);
  EXPECT_EQ(menu->watchAndEarn + menu->levelUps + menu->spins, 0);
  std::lock_guard lock(logMutex);
  bool logged = false;
  for (auto& l : logs) logged |= l.find("no screen takes the reward of IngameReward") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(AdControllerTest, CallbacksAfterTheControllerIsGoneAreHarmless) {
  Frames(1);
  first->CompleteInitialize();
  Frames(1);
  world.Shutdown();
  EXPECT_EQ(AdController::Instance(), nullptr);
  EXPECT_NO_THROW(first->LoadSucceeds());
}

// The network's thread calls back while frames run: every watched video is
// paid exactly once, with nothing lost or doubled between the two threads.
TEST_F(AdControllerTest, CallbacksRacingTheFramesPayEachVideoOnce) {
  Frames(1);
  first->CompleteInitialize();
  Frames(1);  // the first load is asked for
  constexpr int kVideos = 50;
  for (int i = 0; i < kVideos; ++i) {
    // The load, the reward and the closing come from the network's thread while the frames go on.
    std::atomic<bool> shown{false}, done{false};
    std::thread network([&] {
      auto* ad = first->LoadSucceeds();
      while (!shown) std::this_thread::yield();
      ad->EarnReward();
      ad->Close();
      done = true;
    });
    // The controller is read and driven on this thread only.
    while (!ads->VideoLoaded) Frames(1);
    ads->ShowRewarded(RewardType::WatchAndEarn);
    shown = true;
    while (!done) Frames(1);
    network.join();
    Frames(1);  // the closing is taken and the next load asked for
  }
  EXPECT_EQ(menu->watchAndEarn, kVideos);
}

}  // namespace
