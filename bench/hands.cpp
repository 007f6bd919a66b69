// Whole hands through the real table scene, headless, at a fixed frame time
// of 1/60 s and without drawing: a player taps the smallest chip when the
// table is empty, deals and stands; the last bet is placed again by the game.
// One iteration is one hand, from a betting phase to the next; the rate is
// hands per second of wall time.
#include <benchmark/benchmark.h>

#include "TableBench.h"

namespace {

void BM_HeadlessHands(benchmark::State& state) {
  tablebench::Table t;
  tablebench::Bot bot(t);
  auto step = [&] { t.world.Step(tablebench::kFrame); };
  std::int64_t frames = 0;
  for (auto _ : state) frames += bot.PlayHand(step);
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_hand"] =
      benchmark::Counter(double(frames) / double(state.iterations()));
  state.counters["game_s_per_hand"] =
      benchmark::Counter(double(frames) * tablebench::kFrame / double(state.iterations()));
}
BENCHMARK(BM_HeadlessHands)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

BENCHMARK_MAIN();
