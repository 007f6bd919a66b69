// Plays the real main menu headless, as a player would: a fresh world with
// the game's content and an empty data folder, frames of 1/60 s, taps and
// drags at screen pixels, the back key, and the scene changes to the table
// and back.
//
//   menutest::MenuDriver m([](game::UltimateController& p) { p.chips = 5000; });
//   m.Tap("QuickPlayButton");
//   EXPECT_EQ(m.world.activeScene(), game::kTableScene);
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/shared/Profile.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/CapturingAnalyticsSink.h"
#include "game/menu/MenuController.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"
#include "game/table/GamePlayController.h"
#include "platform/TestTempDir.h"

namespace menutest {

inline constexpr float kFrame = 1.0f / 60.0f;

enum class StartAt { Menu, LoadingScreen };

class MenuDriver {
 public:
  // `setUp` runs on the live profile before the first scene is built.
  explicit MenuDriver(const std::function<void(game::UltimateController&)>& setUp = {},
                      StartAt start = StartAt::Menu, const std::string& language = "en") {
    engine::SetLogToStderr(std::getenv("MENU_LOG") != nullptr);
    game::AnalyticsManager::ResetForNewRun();
    world.app.persistentDataPath = dir.path().string();
    world.app.languageOverride = language;
    world.app.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    world.random.Seed(20240611);
    content::RegisterContent(world);
    analytics = std::make_shared<testing_support::CapturingAnalyticsSink>();
    game::AnalyticsManager::Instance(world)->UseSink(analytics);
    content::AddProfile(world);
    profile = game::UltimateController::Instance();
    if (!profile) throw std::runtime_error("no live profile");
    profile->chips = content::kStartingChips;
    if (setUp) setUp(*profile);
    game::Wallet(*profile).OpenLedger();
    if (start == StartAt::LoadingScreen) {
      world.LoadSceneNow(game::kLoadingScene);
      if (!RunUntil([&] { return world.activeScene() == game::kMenuScene; }, 2.0f))
        throw std::runtime_error("the loading screen never gave way to the menu");
    } else {
      world.LoadSceneNow(game::kMenuScene);
    }
    Frames(1);
    FindMenu();
  }

  ~MenuDriver() {
    world.Shutdown();
    engine::SetLogToStderr(true);
  }
  MenuDriver(const MenuDriver&) = delete;
  MenuDriver& operator=(const MenuDriver&) = delete;

  // The menu's controller, found again after a scene change.
  void FindMenu() { menu = world.FindObjectOfType<game::MenuController>(); }

  // --- Time --------------------------------------------------------------
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  void Seconds(float s) { Frames(int(std::ceil(s / kFrame))); }
  bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = int(std::ceil(maxSeconds / kFrame));
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      world.Step(kFrame);
    }
    return done();
  }

  // An hour of play has passed since the profile started, and the menu
  // comes again (as after an hour at the table).
  void HourLater() {
    world.time.time += 3600.0;
    world.LoadSceneNow(game::kMenuScene);
    Frames(1);
    FindMenu();
  }

  // --- Touches and keys ----------------------------------------------------
  static engine::Vec2 ScreenOf(const engine::GameObject* object) {
    engine::Vec3 p = object->position();
    return engine::CanvasToScreen({p.x, p.y});
  }
  engine::GameObject* Object(const std::string& name) const {
    engine::GameObject* o = world.FindObject(name);
    if (!o) throw std::runtime_error("no active object " + name);
    return o;
  }
  // Down, then up a frame later at the same place; one more frame passes.
  void Tap(engine::Vec2 screen) {
    world.input.PointerDown(0, screen);
    Frames(1);
    world.input.PointerUp(0, screen);
    Frames(1);
  }
  void Tap(const std::string& name) { Tap(ScreenOf(Object(name))); }
  // Down at `from`, moved over `steps` frames to `to`, released there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    world.input.PointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      world.input.PointerMove(0, from + (to - from) * (float(i) / float(steps)));
      Frames(1);
    }
    world.input.PointerUp(0, to);
    Frames(1);
  }
  void Back() {
    world.input.KeyPress(engine::Key::Escape);
    Frames(1);
    world.input.KeyRelease(engine::Key::Escape);
    Frames(1);
  }

  // --- Reading the menu -----------------------------------------------------
  static float OverlayAlpha(const engine::GameObject* item, int child) {
    return game::MenuController::OverlayOf(const_cast<engine::GameObject*>(item), child)->color.a;
  }
  float PageAlpha(int page) const {
    return OverlayAlpha(menu->sliders[std::size_t(page)].get(), game::MenuController::PageOverlayChild(page));
  }
  float TableAlpha(int item) const {
    return OverlayAlpha(menu->slidersTables[std::size_t(item)].get(),
                        game::MenuController::kTableOverlayChild);
  }
  float PageScale(int page) const { return menu->sliders[std::size_t(page)]->localScale.x; }
  bool PageLit(int page) const { return menu->ballLight[std::size_t(page)]->activeInHierarchy(); }
  bool ExitPromptShown() const { return menu->exitPopUp->Find("Root")->activeSelf(); }
  std::string Caption() const { return menu->text->text; }
  std::vector<platform::DesignEvent> DesignEvents() const {
    std::vector<platform::DesignEvent> out;
    for (auto& e : analytics->events)
      if (auto* d = std::get_if<platform::DesignEvent>(&e)) out.push_back(*d);
    return out;
  }
  std::vector<platform::ProgressionEvent> ProgressionEvents() const {
    std::vector<platform::ProgressionEvent> out;
    for (auto& e : analytics->events)
      if (auto* p = std::get_if<platform::ProgressionEvent>(&e)) out.push_back(*p);
    return out;
  }

  testing_support::TempDir dir;  // before the world: it outlives it
  engine::World world;
  std::shared_ptr<testing_support::CapturingAnalyticsSink> analytics;
  game::UltimateController* profile = nullptr;
  game::MenuController* menu = nullptr;
  std::vector<std::string> opened;  // addresses handed to the browser
};

}  // namespace menutest
