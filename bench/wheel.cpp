// The wheel of fortune: one frame of the daily gift's scene while the wheel
// spins (the frame's update, the physics step and the off-screen render at
// 1080 x 1920), the wheel's turn alone, and where 10,000 spins of the real
// wheel come to rest, with the chi-square of the eight sectors' counts
// (seven degrees of freedom: 14.07 at p = 0.05, 24.32 at p = 0.001).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "content/WheelDriver.h"
#include "content/WheelSpins.h"
#include "content/art/Turn.h"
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

// The wheel's 900 px picture, opaque, no two neighbours alike.
engine::Image NoisyDisc() {
  engine::Image disc(900, 900);
  std::uint32_t seed = 12345;
  for (std::uint32_t& p : disc.pixels) {
    seed = seed * 1664525u + 1013904223u;
    p = 0xFF000000u | (seed >> 8);
  }
  return disc;
}

// The wheel's 900 px disc turned into rows a frame apart, by the nearest
// pixel (0) or filtered (1): from a picture out of the cache, as in the real
// frame (whose other work has pushed it out by then), and from one that is
// in (the turn's own cost).
void WheelTurn(benchmark::State& state, bool cold) {
  const bool smooth = state.range(0) != 0;
  const engine::Image disc = NoisyDisc();
  std::vector<std::uint32_t> frame(std::size_t(1080) * 900);
  std::vector<std::uint32_t> flush(std::size_t(48) << 20 >> 2);
  float angle = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      for (std::size_t i = 0; i < flush.size(); i += 16) flush[i] += 1;
      state.ResumeTiming();
    }
    content::art::TurnDiscBox(disc, angle, smooth, 0, 0, 900, 900, frame.data(), 1080, true);
    angle += 7.3f;
    benchmark::DoNotOptimize(frame.data());
  }
}
void BM_WheelTurnFromAColdPicture(benchmark::State& state) { WheelTurn(state, true); }
void BM_WheelTurnFromACachedPicture(benchmark::State& state) { WheelTurn(state, false); }
BENCHMARK(BM_WheelTurnFromAColdPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WheelTurnFromACachedPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The fast spin's turn: at half size by the nearest pixel, then doubled.
void BM_WheelTurnAtHalfSizeAndDoubled(benchmark::State& state) {
  const engine::Image disc = NoisyDisc();
  const engine::Image half = content::art::HalfDisc(disc);
  std::vector<std::uint32_t> frame(std::size_t(1080) * 900);
  float angle = 0;
  for (auto _ : state) {
    content::art::TurnHalfDiscBox(half, 900, 900, angle, 0, 0, 900, 900, frame.data(), 1080, true);
    angle += 7.3f;
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_WheelTurnAtHalfSizeAndDoubled)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
