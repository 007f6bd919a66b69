// Plays the daily gift's pieces headless in a scene of their own, as the main
// menu will hold them: the wheel button and the watch-and-earn button on a
// main panel, the wheel popup over it, the scene's AdRewardController, and a
// stand-in for the menu controller that hands the video purposes on to the
// gift. The video service is played by the test; the gift's clock is the test's.
//
//   wheeltest::WheelDriver w([](game::UltimateController& p) { p.level = 3; });
//   w.Tap(w.pieces.wheelButton);   // the daily spin starts
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/kit/Clips.h"
#include "content/kit/Elements.h"
#include "content/kit/Widgets.h"
#include "content/menu/DailyGiftView.h"
#include "content/shared/Profile.h"
#include "content/shared/RewardedVideo.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "game/CapturingAnalyticsSink.h"
#include "game/ScriptedAdService.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/services/AdController.h"
#include "game/services/AnalyticsManager.h"
#include "platform/TestTempDir.h"

namespace wheeltest {

inline constexpr float kFrame = 1.0f / 60.0f;

// The menu controller's part in the videos: its three purposes go to the gift.
class MenuStandIn : public engine::Component<MenuStandIn>, public game::MenuVideoRewards {
 public:
  engine::Ref<game::DailyGift> gift;
  int levelUps = 0;
  void RewAdButtonActivate() override {
    if (auto* g = gift.get()) g->RewAdButtonActivate();
  }
  void HandleWatchAndEarn() override {
    if (auto* g = gift.get()) g->HandleWatchAndEarn();
  }
  void HandleLevelUp() override { ++levelUps; }
  void HandleSpin() override {
    if (auto* g = gift.get()) g->HandleSpin();
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(gift); }
};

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

class WheelDriver {
 public:
  explicit WheelDriver(const std::function<void(game::UltimateController&)>& setUp = {}) {
    engine::SetLogToStderr(false);
    game::AnalyticsManager::ResetForNewRun();
    world.app.persistentDataPath = dir.path().string();
    world.random.Seed(20240611);
    content::RegisterContent(world);
    analytics = std::make_shared<testing_support::CapturingAnalyticsSink>();
    game::AnalyticsManager::Instance(world)->UseSink(analytics);
    auto* profileObject = world.CreateObject("UltimateController");
    profile = profileObject->AddComponent<game::UltimateController>();
    profile->UseNotificationService(reminders);
    profile->chips = 1000;
    if (setUp) setUp(*profile);
    game::Wallet(*profile).OpenLedger();
    content::AddAdController(world, service, "unit-1");
    scene_ = world.sceneCount();
    world.AddScene({"DailyGiftTest", nullptr, [this](engine::World& w) { Build(w); }});
    world.LoadSceneNow(scene_);
    pieces.gift->now = [this] { return clock; };
    // As the menu writes it when it starts.
    pieces.reklamChipText->text = std::to_string(std::int64_t(profile->level * 50));
    Frames(2);
  }
  ~WheelDriver() {
    world.Shutdown();
    engine::SetLogToStderr(true);
  }
  WheelDriver(const WheelDriver&) = delete;
  WheelDriver& operator=(const WheelDriver&) = delete;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  void Seconds(float s) { Frames(int(std::ceil(s / kFrame))); }
  bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int i = 0; i < int(std::ceil(maxSeconds / kFrame)); ++i) {
      if (done()) return true;
      world.Step(kFrame);
    }
    return done();
  }

  // A real tap on the middle of an interface object.
  void Tap(engine::GameObject* object) {
    engine::Vec3 p = object->position();
    const engine::Vec2 at = engine::CanvasToScreen({p.x, p.y});
    world.input.PointerDown(0, at);
    Frames(1);
    world.input.PointerUp(0, at);
    Frames(2);
  }
  void Tap(engine::Button* button) { Tap(button->gameObject()); }

  // Initialised, with a video loaded and handed over.
  testsupport::ScriptedAd* VideoReady() {
    if (!initialised_) {
      service->CompleteInitialize();
      initialised_ = true;
      Frames(1);
    }
    auto* ad = service->LoadSucceeds();
    Frames(2);
    return ad;
  }

  engine::GameObject* Popup() const { return pieces.wheelPopup->Find("Root"); }
  engine::GameObject* WinPanel() const { return Popup()->Find("WinPanel"); }
  std::vector<platform::ResourceEvent> ResourceEvents() const {
    std::vector<platform::ResourceEvent> out;
    for (auto& e : analytics->events)
      if (auto* r = std::get_if<platform::ResourceEvent>(&e)) out.push_back(*r);
    return out;
  }

  // Spins: the wheel button, then the stop button after `spinSeconds` of
  // turning; returns once the prize has been read.
  void Spin(float spinSeconds = 1.5f) {
    Tap(pieces.wheelButton);
    Seconds(0.3f + spinSeconds);
    Tap(pieces.stopButton);
    if (!RunUntil([&] { return pieces.rotate->prizeWaiting(); }, 10.0f)) throw std::runtime_error("no prize");
  }

  testing_support::TempDir dir;
  engine::World world;
  std::shared_ptr<testing_support::CapturingAnalyticsSink> analytics;
  std::shared_ptr<testsupport::ScriptedAdService> service =
      std::make_shared<testsupport::ScriptedAdService>();
  std::shared_ptr<RecordingNotifications> reminders = std::make_shared<RecordingNotifications>();
  game::UltimateController* profile = nullptr;
  content::menu::DailyGiftPieces pieces;
  MenuStandIn* menu = nullptr;
  engine::GameObject* mainPanel = nullptr;
  game::DateTime clock = game::LocalDateTime({2026, 3, 10, 10, 0, 0});

 private:
  void Build(engine::World& w) {
    content::kit::MakeCamera(w, engine::Color::Hex(0x0B2A1A));
    auto* canvas = content::kit::MakeCanvas(w, "Canvas");
    mainPanel = content::kit::UiObject(w, "MainPanel", canvas, {0, 0}, {1080, 1920});
    auto panelStates = std::make_shared<engine::AnimatorController>();
    panelStates->Add(content::kit::Clip("New State"));
    content::menu::AddDailyGiftPanelStates(*panelStates, content::menu::kWatchAndEarnName);
    content::kit::Animate(mainPanel, panelStates);
    auto* owner = w.CreateObject("AdRewardController");
    auto* ads = owner->AddComponent<game::AdRewardController>();
    pieces = content::menu::BuildDailyGift(w, {.mainPanel = mainPanel,
                                               .popupParent = canvas,
                                               .wheelButtonAt = {-260, 300},
                                               .watchAt = {220, 300},
                                               .ads = ads});
    menu = owner->AddComponent<MenuStandIn>();
    menu->gift = engine::Ref<game::DailyGift>(pieces.gift);
    ads->SetMenuController(*menu);
  }

  int scene_ = 0;
  bool initialised_ = false;
};

}  // namespace wheeltest
