// One frame of the main menu while its strip moves: the frame's update and
// its off-screen render at 1080 x 1920. The pages' strip is dragged to and
// fro by a finger, so every frame rescales two pages and redraws them.
// Also: how many frames pass between the tap on quick play and the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/shared/Profile.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/headless/Offscreen.h"
#include "engine/ui/Ui.h"
#include "game/menu/Rotate.h"
#include "game/profile/UltimateController.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Menu {
  Menu() {
    engine::SetLogToStderr(false);
    game::AnalyticsManager::ResetForNewRun();
    dir = std::filesystem::temp_directory_path() / ("bj-bench-menu-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    world.app.persistentDataPath = dir.string();
    content::RegisterContent(world);
    content::AddProfile(world);
    world.LoadSceneNow(game::kMenuScene);
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    // The work behind the menu's first seconds is done: the pictures drawn
    // behind its first frames, then those not shown packed away. In the game
    // it is done on other cores, once, before a player spins or drags.
    world.resources.FinishDrawingLater();
    for (int i = 0; i < 300; ++i) world.Step(kFrame);
    world.resources.FinishPacking();
  }
  ~Menu() {
    world.Shutdown();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  engine::World world;
};

// Argument 0: the menu as it is; 1: without the pages' overlays (what the
// overlay over each page's face costs).
void BM_MenuFrameStripMoving(benchmark::State& state) {
  Menu m;
  if (state.range(0) & 1)
    while (auto* o = m.world.FindObject("Overlay")) o->SetActive(false);
  engine::OffscreenRenderer renderer;
  // The finger goes down on the strip and sweeps to and fro across a page.
  m.world.input.PointerDown(0, {540, 1000});
  m.world.Step(kFrame);
  int frame = 0;
  auto move = [&] {
    const float x = 540.0f + 260.0f * std::sin(float(frame++) * 0.08f);
    m.world.input.PointerMove(0, {x, 1000});
    m.world.Step(kFrame);
    renderer.Render(m.world);
  };
  for (int i = 0; i < 120; ++i) move();  // every picture and caption made once
  for (auto _ : state) move();
}
BENCHMARK(BM_MenuFrameStripMoving)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A panel open over the menu, its focus strip swept to and fro by a finger
// while the menu's ambient effects run. Argument 0: the settings panel's
// card designs; 1: the statistics panel's avatars.
void BM_MenuFramePanelStripMoving(benchmark::State& state) {
  Menu m;
  const bool stats = state.range(0) == 1;
  auto tap = [&](engine::Vec2 at) {
    m.world.input.PointerDown(0, at);
    m.world.Step(kFrame);
    m.world.input.PointerUp(0, at);
    m.world.Step(kFrame);
  };
  auto screenOf = [&](const char* name) {
    engine::Vec3 p = m.world.FindObject(name)->position();
    return engine::CanvasToScreen({p.x, p.y});
  };
  tap(screenOf(stats ? "AvatarButton" : "SettingsButton"));
  for (int i = 0; i < 60; ++i) m.world.Step(kFrame);
  const char* stripName = stats ? "AvatarStrip" : "DesignStrip";
  if (!m.world.FindObject(stripName)) {
    state.SkipWithError("the panel did not open");
    return;
  }
  const engine::Vec2 at = screenOf(stripName);
  engine::OffscreenRenderer renderer;
  m.world.input.PointerDown(0, at);
  m.world.Step(kFrame);
  int frame = 0;
  auto move = [&] {
    const float x = at.x + 300.0f * std::sin(float(frame++) * 0.08f);
    m.world.input.PointerMove(0, {x, at.y});
    m.world.Step(kFrame);
    renderer.Render(m.world);
  };
  for (int i = 0; i < 120; ++i) move();
  const float before = m.world.FindObject(stripName)->GetChild(0)->localPosition.x;
  for (auto _ : state) move();
  state.counters["stripMoved"] =
      std::abs(m.world.FindObject(stripName)->GetChild(0)->localPosition.x - before) > 1.0f;
}
BENCHMARK(BM_MenuFramePanelStripMoving)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A finger's tap on the object named `name`; false if there is none.
bool TapObject(Menu& m, const char* name) {
  engine::GameObject* o = m.world.FindObject(name);
  if (!o) return false;
  const engine::Vec3 p = o->position();
  const engine::Vec2 at = engine::CanvasToScreen({p.x, p.y});
  m.world.input.PointerDown(0, at);
  m.world.Step(kFrame);
  m.world.input.PointerUp(0, at);
  return true;
}

// The daily spin in the menu itself: the wheel popup over the whole menu
// (its pages, captions and buttons under the dim), the wheel spinning.
void BM_MenuFrameWhileTheWheelSpinsOverTheMenu(benchmark::State& state) {
  Menu m;
  if (!TapObject(m, "WheelButton")) {
    state.SkipWithError("no wheel button");
    return;
  }
  engine::OffscreenRenderer renderer;
  // Up to speed, and every picture made once.
  for (int i = 0; i < 90; ++i) {
    m.world.Step(kFrame);
    renderer.Render(m.world);
  }
  auto* rotate = m.world.FindObjectOfType<game::Rotate>();
  std::vector<double> frameMs;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    m.world.Step(kFrame);
    renderer.Render(m.world);
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  if (!rotate || !rotate->spinning()) state.SkipWithError("the wheel is not spinning");
  // Per frame too: the tenth quickest shows the frame with little of the
  // host's other work in it.
  std::sort(frameMs.begin(), frameMs.end());
  if (!frameMs.empty()) {
    state.counters["p10_ms"] = frameMs[frameMs.size() / 10];
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
  }
}
BENCHMARK(BM_MenuFrameWhileTheWheelSpinsOverTheMenu)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same spin stopped: every frame of the run-down, from the tap on Stop
// until the wheel rests (turned smoothly once it is slow), as per-frame
// figures (update + physics + render).
void BM_MenuFrameWhileTheWheelRunsDown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Menu m;
    engine::OffscreenRenderer renderer;
    const bool tapped = TapObject(m, "WheelButton");
    for (int i = 0; i < 90; ++i) {
      m.world.Step(kFrame);
      renderer.Render(m.world);
    }
    auto* rotate = m.world.FindObjectOfType<game::Rotate>();
    if (!tapped || !rotate || !rotate->spinning() || !TapObject(m, "StopButton")) {
      state.ResumeTiming();
      state.SkipWithError("no spinning wheel to stop");
      return;
    }
    state.ResumeTiming();
    std::vector<double> frameMs;
    while (rotate->spinning() && frameMs.size() < 1200) {
      const auto begin = std::chrono::steady_clock::now();
      m.world.Step(kFrame);
      renderer.Render(m.world);
      frameMs.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(frameMs.begin(), frameMs.end());
    if (frameMs.empty()) continue;
    state.counters["frames"] = double(frameMs.size());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p90_ms"] = frameMs[frameMs.size() * 9 / 10];
    state.counters["max_ms"] = frameMs.back();
  }
}
BENCHMARK(BM_MenuFrameWhileTheWheelRunsDown)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_MenuFrameAtRest(benchmark::State& state) {
  Menu m;
  engine::OffscreenRenderer renderer;
  for (int i = 0; i < 10; ++i) {
    m.world.Step(kFrame);
    renderer.Render(m.world);
  }
  for (auto _ : state) {
    m.world.Step(kFrame);
    renderer.Render(m.world);
  }
}
BENCHMARK(BM_MenuFrameAtRest)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Frames from the tap's release to the table scene, and the time the
// activation frame takes (the table is built then; its art is made already).
void BM_QuickPlaySceneChange(benchmark::State& state) {
  double frames = 0, worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Menu m;
    engine::GameObject* quick = m.world.FindObject("QuickPlayButton");
    engine::Vec3 p = quick->position();
    engine::Vec2 at{p.x + 540.0f, p.y + 960.0f};
    m.world.input.PointerDown(0, at);
    m.world.Step(kFrame);
    m.world.input.PointerUp(0, at);
    state.ResumeTiming();
    int n = 0;
    while (m.world.activeScene() != game::kTableScene && n < 100) {
      m.world.Step(kFrame);
      ++n;
    }
    state.PauseTiming();
    frames += n;
    worst = std::max(worst, double(n));
    state.ResumeTiming();
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["worstFrames"] = worst;
}
BENCHMARK(BM_QuickPlaySceneChange)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
