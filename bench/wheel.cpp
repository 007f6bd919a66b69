// The wheel of fortune: one frame of the daily gift's scene while the wheel
// spins (the frame's update, the physics step and the off-screen render at
// 1080 x 1920), and where 10,000 spins of the real wheel come to rest, with
// the chi-square of the eight sectors' counts (seven degrees of freedom:
// 14.07 at p = 0.05, 24.32 at p = 0.001).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/WheelDriver.h"
#include "content/WheelSpins.h"
#include "engine/headless/Offscreen.h"

namespace {

void BM_MenuFrameWhileTheWheelSpins(benchmark::State& state) {
  wheeltest::WheelDriver w;
  engine::OffscreenRenderer renderer;
  w.Tap(w.pieces.wheelButton);
  // Up to speed, and every picture made once.
  for (int i = 0; i < 60; ++i) {
    w.Frames(1);
    renderer.Render(w.world);
  }
  std::vector<double> frameMs;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    w.world.Step(wheeltest::kFrame);
    renderer.Render(w.world);
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    if (!w.pieces.rotate->spinning()) state.SkipWithError("the wheel stopped");
  }
  std::sort(frameMs.begin(), frameMs.end());
  if (!frameMs.empty()) {
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p90_ms"] = frameMs[frameMs.size() * 9 / 10];
    state.counters["max_ms"] = frameMs.back();
  }
}
BENCHMARK(BM_MenuFrameWhileTheWheelSpins)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same frames without the render: the update and the physics.
void BM_MenuUpdateWhileTheWheelSpins(benchmark::State& state) {
  wheeltest::WheelDriver w;
  w.Tap(w.pieces.wheelButton);
  w.Frames(60);
  for (auto _ : state) w.world.Step(wheeltest::kFrame);
}
BENCHMARK(BM_MenuUpdateWhileTheWheelSpins)->Unit(benchmark::kMicrosecond);

void BM_WheelSectorsOverTenThousandSpins(benchmark::State& state) {
  for (auto _ : state) {
    const wheeltest::SpinFigures f = wheeltest::SimulateSpins(10000, 20240611);
    state.counters["chi_square"] = f.ChiSquare();
    state.counters["longest_run_down_s"] = f.longestRunDown;
    for (int k = 0; k < game::kWheelLabels; ++k)
      state.counters["sector" + std::to_string(k)] = f.bySector[std::size_t(k)];
  }
}
BENCHMARK(BM_WheelSectorsOverTenThousandSpins)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
