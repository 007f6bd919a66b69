// The strategy hint's cost: the expectation engine values every play (split
// and insurance included) for every two-card hand against every up card,
// once from a full six-deck shoe and once from a shoe with 20 cards left.
// Prints the median and the worst time per hint and the memory a hint takes
// (heap peak above what was live before it) and the engine's own tables.
// Meant for one core:
//
//   taskset -c 10 build/bench/bench_strategy_hints
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "game/strategy/PlayValues.h"

namespace {

// Heap bytes live now and the highest mark since the last reset.
std::atomic<long long> gLive{0}, gPeak{0};

void Note(long long delta) {
  const long long live = gLive.fetch_add(delta) + delta;
  long long peak = gPeak.load();
  while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
  }
}

}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  Note(static_cast<long long>(malloc_usable_size(p)));
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  Note(-static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace game::strategy;
using Clock = std::chrono::steady_clock;

struct Timing {
  std::vector<double> ms;
  long long peakBytes = 0;
  int inexact = 0, refused = 0;
};

Timing TimeHints(const ExpectationEngine& engine, const Composition& shoe, bool removeSeen) {
  Timing t;
  for (int a = 1; a <= kRanks; ++a)
    for (int b = a; b <= kRanks; ++b)
      for (int up = 1; up <= kRanks; ++up) {
        Composition unseen = shoe;
        if (removeSeen) {
          unseen.Remove(a);
          unseen.Remove(b);
          unseen.Remove(up);
        }
        const Situation s = FirstDecision({a, b}, up, unseen, engine.Rules());
        const long long before = gLive.load();
        gPeak.store(before);
        const auto start = Clock::now();
        const Evaluation e = engine.Evaluate(s);
        const InsuranceValue insurance = engine.Insurance(up, unseen);
        const auto end = Clock::now();
        t.peakBytes = std::max(t.peakBytes, gPeak.load() - before);
        t.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        if (e.verdict != Verdict::Valued)
          ++t.refused;
        else if (!e.Exact())
          ++t.inexact;
        (void)insurance;
      }
  return t;
}

void Report(const char* name, Timing t) {
  std::sort(t.ms.begin(), t.ms.end());
  const double median = t.ms[t.ms.size() / 2];
  std::printf(
      "%-28s %zu hints  median %.3f ms  worst %.3f ms  heap peak per hint %.1f KiB  "
      "(approximate: %d, no decision: %d)\n",
      name, t.ms.size(), median, t.ms.back(), double(t.peakBytes) / 1024, t.inexact, t.refused);
}

}  // namespace

int main() {
  const long long beforeEngine = gLive.load();
  const auto start = Clock::now();
  const ExpectationEngine engine(TableRules());
  const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::size_t nodes = 0;
  for (int up = 1; up <= kRanks; ++up) nodes += engine.Dealer().Nodes(up);
  std::printf("engine tables: %zu dealer sets, %.1f KiB, built in %.1f ms\n", nodes,
              double(gLive.load() - beforeEngine) / 1024, buildMs);

  Report("full 6-deck shoe", TimeHints(engine, FullShoe(6), true));

  // Twenty cards left: the tail of a shuffled six-deck shoe, seeded so every run times the same shoe.
  std::vector<int> cards;
  for (int rank = 1; rank <= kRanks; ++rank)
    for (int n = FullShoe(6).Count(rank); n > 0; --n) cards.push_back(rank);
  std::mt19937 random(6);
  std::shuffle(cards.begin(), cards.end(), random);
  Composition twenty;
  for (int i = 0; i < 20; ++i) ++twenty.counts[std::size_t(cards[std::size_t(i)] - 1)];
  std::printf("20-card shoe:");
  for (int rank = 1; rank <= kRanks; ++rank) std::printf(" %d", twenty.Count(rank));
  std::printf(" (ace to ten)\n");
  Report("20 cards left", TimeHints(engine, twenty, false));

  std::printf("process peak resident: %ld KiB\n", [] {
    FILE* f = std::fopen("/proc/self/status", "r");
    long kib = 0;
    char line[256];
    while (f && std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmHWM: %ld", &kib) == 1) break;
    if (f) std::fclose(f);
    return kib;
  }());
  return 0;
}
