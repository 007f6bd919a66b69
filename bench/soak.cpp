// A long soak: the soak bot of the test suite (tests/content/SoakBot.h) plays
// N hands (default 100,000) on the real table headless, with the chip books
// checked after every frame and the save read back at random frames, and
// prints what it took: hands, frames, wall and processor time, peak memory
// and how memory grew per 1,000 hands after the first 10,000 - both what the
// process holds (resident) and what the game holds on the heap, which tells a
// real growth from the allocator keeping freed pages - with a line per 10,000
// hands so that a growth shows its shape.
//
//   bench_soak [HANDS]
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "content/SoakBot.h"

namespace {

// Resident memory now, in KiB (from /proc), and the peak so far.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Heap bytes handed out and not yet freed, in KiB.
long HeapInUseKiB() {
  const struct mallinfo2 info = mallinfo2();
  return long((info.uordblks + info.hblkhd) / 1024);
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Sample {
  int hands;
  long residentKiB, heapKiB;
};

}  // namespace

int main(int argc, char** argv) {
  const int hands = argc > 1 ? std::atoi(argv[1]) : 100000;
  if (hands <= 0) {
    std::fprintf(stderr, "usage: bench_soak [HANDS]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  tabletest::TableDriver t([](game::UltimateController& p) { p.chips = 5000; });
  tabletest::SoakBot bot(t, 1);
  const int warm = hands > 20000 ? 10000 : hands / 2;
  std::vector<Sample> samples;
  for (int upTo = warm;; upTo = std::min(hands, upTo + 10000)) {
    bot.Play(upTo);
    samples.push_back({bot.figures().hands, ResidentKiB(), HeapInUseKiB()});
    if (!bot.figures().faults.empty() || bot.figures().hands >= hands) break;
  }
  bot.EndAndCheckSave();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const tabletest::SoakFigures& f = bot.figures();
  const Sample& first = samples.front();
  const Sample& last = samples.back();
  const double perThousand = last.hands > first.hands ? 1000.0 / double(last.hands - first.hands) : 0.0;

  std::printf("hands            %d\n", f.hands);
  std::printf("frames           %lld (%.1f s of game time)\n", f.frames, double(f.frames) / 60.0);
  std::printf("wall time        %.1f s (%.0f hands/s), %.1f s of processor time\n", seconds,
              f.hands / seconds, ProcessorSeconds());
  std::printf("peak memory      %.1f MiB resident\n", double(PeakKiB()) / 1024.0);
  std::printf(
      "memory growth    %+.1f KiB resident, %+.1f KiB heap in use per 1,000 hands (from hand %d to %d)\n",
      double(last.residentKiB - first.residentKiB) * perThousand,
      double(last.heapKiB - first.heapKiB) * perThousand, first.hands, last.hands);
  for (const Sample& s : samples)
    std::printf("  at hand %6d  %7ld KiB resident  %7ld KiB heap in use\n", s.hands, s.residentKiB,
                s.heapKiB);
  std::printf("tables opened    %d (%d themed)\n", f.tablesOpened, f.themedVisits);
  std::printf("actions          %d splits, %d doubles, %d surrenders, %d insured, %d side bets\n", f.splits,
              f.doubles, f.surrenders, f.insured, f.sideBets);
  std::printf("left             %d mid-round, %d while betting; %d rescues\n", f.leftMidRound, f.leftWhileBetting,
              f.rescues);
  std::printf("save checks      %d kills, and the exit\n", f.killChecks);
  std::printf("faults           %zu\n", f.faults.size());
  for (const auto& fault : f.faults) std::printf("  %s\n", fault.c_str());
  return f.faults.empty() ? 0 : 1;
}
