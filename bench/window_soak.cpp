// Many hands in a real window: the table scene runs in the SDL window (under
// Xvfb or a desktop), each frame a fixed 1/60 s and drawn and shown as the
// game shows it, frames back to back; the benchmarks' player bets, deals and
// stands. Prints resident memory at the table, after ten hands (by then the
// art made ahead and not shown sleeps packed) and every 100 hands, and how
// much it grew from hand ten, so that a picture kept per changing value shows.
//
//   DISPLAY=:99 bench_window_soak [HANDS]   (default 1,000)
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "TableBench.h"
#include "engine/Backend.h"

namespace {

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

double HeapMiB() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  const int hands = argc > 1 ? std::atoi(argv[1]) : 1000;
  if (hands <= 0 || !std::getenv("DISPLAY")) {
    std::fprintf(stderr, "usage: DISPLAY=... bench_window_soak [HANDS]\n");
    return 2;
  }
  tablebench::Table t(5000, false);
  tablebench::Bot bot(t);
  engine::RunOptions options;
  options.startScene = game::kTableScene;
  options.windowFixedStep = true;
  int settled = -1, frames = 0;
  double atTable = 0, settledMiB = 0, endMiB = 0, lastMark = 0;
  const auto start = std::chrono::steady_clock::now();
  options.beforeFrame = [&](engine::World& world) {
    ++frames;
    if (!t.gpc && !t.Attach()) return;
    if (frames < 60) return;  // the table settles first, as the headless benches let it
    if (settled < 0) {
      settled = t.gpc->roundsSettled();
      atTable = ResidentMiB();
      std::printf("at the table     %.1f MiB resident, %.1f MiB heap\n", atTable, HeapMiB());
    }
    bot.Move();
    const int played = t.gpc->roundsSettled() - settled;
    // Ten hands in, what was made ahead and not shown has gone to sleep:
    // growth is counted from here.
    if (played == 10 && settledMiB == 0) {
      settledMiB = ResidentMiB();
      std::printf("after    10      %.1f MiB resident, %.1f MiB heap (growth counted from here)\n",
                  settledMiB, HeapMiB());
    }
    if (played > 0 && played % 100 == 0 && played != lastMark) {
      lastMark = played;
      std::printf("after %5d      %.1f MiB resident, %.1f MiB heap\n", played, ResidentMiB(), HeapMiB());
      std::fflush(stdout);
    }
    if (played >= hands) {
      endMiB = ResidentMiB();  // before the run ends and lets the table go
      world.app.Quit();
    }
  };
  const int status = engine::RunWindow(t.world, options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double end = endMiB;
  std::printf("hands            %d in %d frames, %.0f s (%.0f frames/s shown)\n",
              t.gpc ? t.gpc->roundsSettled() - settled : 0, frames, seconds, frames / seconds);
  std::printf("grown            %+.1f MiB from hand 10 to the end (%+.1f from the table's first frames)\n",
              end - settledMiB, end - atTable);
  return status;
}
