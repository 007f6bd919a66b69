// Making the background-music loop, as its first use does on the main thread.
// The target is well below 200 ms on one core.
#include "content/audio/Music.h"

#include <benchmark/benchmark.h>

namespace {

void MakeLoungeMusic(benchmark::State& state) {
  for (auto _ : state) {
    engine::AudioClipData clip = content::audio::LoungeMusic();
    benchmark::DoNotOptimize(clip.samples.data());
  }
}
BENCHMARK(MakeLoungeMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
