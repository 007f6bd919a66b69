// How long the art takes to rasterize on one thread: the whole catalog (what
// start-up pays, spread over worker threads) and each family of pictures.
// The "cold" run is the first in the process and includes loading the fonts.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "content/art/ArtCatalog.h"
#include "content/art/CardArt.h"
#include "content/art/TableArt.h"

namespace {

using content::art::ArtCatalog;
using content::art::ArtEntry;

// Picks the matching pictures before the timed loop starts, so an iteration pays for the draw()
// calls and not for building or filtering the catalog. An entry matches when its path begins with
// prefix; a match further along does not count.
void RasterWhere(benchmark::State& state, const std::string& prefix) {
  std::vector<ArtEntry> entries;
  for (ArtEntry& e : ArtCatalog())
    if (e.path.rfind(prefix, 0) == 0) entries.push_back(std::move(e));
  for (auto _ : state) {
    // Without DoNotOptimize the compiler could drop a drawing whose result is never read.
    for (const ArtEntry& e : entries) benchmark::DoNotOptimize(e.draw());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(entries.size()));
  // Zero here means that no path began with the prefix and the loop drew nothing.
  state.counters["pictures"] = double(entries.size());
}

void BM_WholeCatalog(benchmark::State& state) { RasterWhere(state, ""); }
// Benchmarks run in the order they are registered by default, so this one has to stay ahead of the
// others to be the cold run; the single iteration keeps warm passes out of its figure.
BENCHMARK(BM_WholeCatalog)->Name("BM_WholeCatalog/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
// As at start-up: the catalog shared out to N worker threads (wall time).
void BM_WholeCatalogOnWorkers(benchmark::State& state) {
  const std::vector<ArtEntry> entries = ArtCatalog();
  for (auto _ : state) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < state.range(0); ++t) {
      workers.emplace_back([&] {
        // fetch_add hands out each index once: with 3 entries and 2 workers, 0, 1 and 2 are drawn,
        // then 3 and 4 end the two loops.
        for (size_t i; (i = next.fetch_add(1)) < entries.size();) benchmark::DoNotOptimize(entries[i].draw());
      });
    }
    // The workers use next by reference, so they must finish before it goes out of scope.
    for (std::thread& w : workers) w.join();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(entries.size()));
}
void BM_CardFaces(benchmark::State& state) { RasterWhere(state, "Textures/Cards/Deck"); }
void BM_TableBackgrounds(benchmark::State& state) { RasterWhere(state, "Textures/InPlay/BackGrounds/"); }
void BM_Chips(benchmark::State& state) { RasterWhere(state, "Textures/chips/"); }
void BM_Avatars(benchmark::State& state) { RasterWhere(state, "Textures/Avatar/"); }
void BM_CardBacks(benchmark::State& state) { RasterWhere(state, "Textures/Cards/cardback"); }
void BM_Shoes(benchmark::State& state) { RasterWhere(state, "Textures/DealingShoes/"); }
void BM_DeckThumbnails(benchmark::State& state) { RasterWhere(state, "Textures/Settings/"); }
void BM_Plates(benchmark::State& state) { RasterWhere(state, "Textures/UI/"); }

BENCHMARK(BM_WholeCatalog)->MinTime(2.0)->Unit(benchmark::kMillisecond);
// The calling thread mostly waits in join, so its own CPU time would say little about the work.
BENCHMARK(BM_WholeCatalogOnWorkers)->Arg(2)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardFaces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableBackgrounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chips)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Avatars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardBacks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Shoes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckThumbnails)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
