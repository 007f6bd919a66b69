// A long soak: the soak bot of the test suite (tests/content/SoakBot.h) plays
// N hands (default 100,000) on the real table headless, with the chip books
// checked after every frame and the save read back at random frames, and
// prints what it took: hands, frames, wall time, peak memory and how memory
// grew per 1,000 hands after the first 10,000.
//
//   bench_soak [HANDS]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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
  bot.Play(warm);
  const long afterWarm = ResidentKiB();
  bot.Play(hands);
  const long atEnd = ResidentKiB();
  bot.EndAndCheckSave();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const tabletest::SoakFigures& f = bot.figures();

  std::printf("hands            %d\n", f.hands);
  std::printf("frames           %lld (%.1f s of game time)\n", f.frames, double(f.frames) / 60.0);
  std::printf("wall time        %.1f s (%.0f hands/s)\n", seconds, f.hands / seconds);
  std::printf("peak memory      %.1f MiB\n", double(PeakKiB()) / 1024.0);
  std::printf("memory growth    %+.1f KiB per 1,000 hands (from hand %d to %d)\n",
              double(atEnd - afterWarm) * 1000.0 / double(f.hands - warm), warm, f.hands);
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
