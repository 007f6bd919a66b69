// One frame of the table scene while the cards are dealt: the frame's update
// and its off-screen render at 1080 x 1920. Only frames between the deal
// button and the player's first decision are timed; the rest of each hand is
// played out untimed and unrendered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "TableBench.h"
#include "engine/headless/Offscreen.h"
#include "game/table/StrategyCoach.h"

namespace {

using tablebench::kFrame;

// Finishes the hand under way, then bets and presses deal again.
template <class Step, class Dealing>
void NextDeal(tablebench::Table& t, tablebench::Bot& bot, Step& step, Dealing& dealing) {
  while (!t.Betting()) {
    bot.Move();
    step();
  }
  while (!dealing()) {
    bot.Move();
    step();
  }
}

void BM_TableFrameDuringDeal(benchmark::State& state) {
  tablebench::Table t;
  tablebench::Bot bot(t);
  engine::OffscreenRenderer renderer;
  auto step = [&] { t.world.Step(kFrame); };
  // One whole hand drawn first, so that every texture and text exists.
  bot.PlayHand([&] {
    step();
    renderer.Render(t.world);
  });

  auto dealing = [&] { return t.gpc->_isDealButtonActive && t.gpc->_gameState == game::GameState::Start; };
  std::vector<double> frameMs;
  for (auto _ : state) {
    if (!dealing()) {
      state.PauseTiming();
      NextDeal(t, bot, step, dealing);
      state.ResumeTiming();
    }
    auto begin = std::chrono::steady_clock::now();
    step();
    renderer.Render(t.world);
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  if (!frameMs.empty()) {
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p90_ms"] = frameMs[frameMs.size() * 9 / 10];
    state.counters["max_ms"] = frameMs.back();
  }
}
BENCHMARK(BM_TableFrameDuringDeal)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Runs `frame` once per timed iteration, on deal frames only; the rest of
// each hand is played out untimed.
template <class Frame>
void OnDealFrames(benchmark::State& state, Frame&& frame) {
  tablebench::Table t;
  tablebench::Bot bot(t);
  auto step = [&] { t.world.Step(kFrame); };
  auto dealing = [&] { return t.gpc->_isDealButtonActive && t.gpc->_gameState == game::GameState::Start; };
  for (auto _ : state) {
    if (!dealing()) {
      state.PauseTiming();
      NextDeal(t, bot, step, dealing);
      state.ResumeTiming();
    }
    frame(state, t, step);
  }
}

// The same frames without the render: what the table's own logic costs.
void BM_TableUpdateDuringDeal(benchmark::State& state) {
  OnDealFrames(state, [](benchmark::State&, tablebench::Table&, auto& step) { step(); });
}
BENCHMARK(BM_TableUpdateDuringDeal)->Unit(benchmark::kMicrosecond);

// The draw list alone for the same frames: what the scene walk costs before any pixel.
void BM_TableDrawListDuringDeal(benchmark::State& state) {
  engine::SceneRenderer scene;
  engine::DrawList list;
  OnDealFrames(state, [&](benchmark::State& s, tablebench::Table& t, auto& step) {
    s.PauseTiming();
    step();
    s.ResumeTiming();
    scene.Build(t.world, list);
  });
}
BENCHMARK(BM_TableDrawListDuringDeal);

// A frame's update while the player thinks over a decision (the hint's and
// the coach's watch on it included): the table is brought to a decision
// once, then stepped without a move. Argument 1 runs it with the coach's
// component switched off, to show its share.
void BM_TableUpdateAtDecision(benchmark::State& state) {
  tablebench::Table t;
  tablebench::Bot bot(t);
  auto step = [&] { t.world.Step(kFrame); };
  while (!(t.PlayerActs() && t.gpc->standButton->interactable)) {
    if (t.Betting() || t.gpc->_gameState == game::GameState::Insurance) bot.Move();
    step();
  }
  if (state.range(0) == 1)
    if (auto* coach = t.world.FindObjectOfType<game::StrategyCoach>()) coach->SetEnabled(false);
  for (auto _ : state) step();
  if (!t.PlayerActs()) state.SkipWithError("the decision closed by itself");
}
BENCHMARK(BM_TableUpdateAtDecision)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
