// The worst frame of a whole hand with a tall bet: 400 of the smallest chips
// tapped onto the bet, then the deal, a stand, the settlement with every
// chip flying, and the clean-up, each frame updated and drawn off-screen at
// 1080 x 1920. Run it on one core (taskset -c N). Prints, for each of a few
// hands on fresh tables, the worst frame with the table state it came in,
// the 99th percentile and the median, then the medians over the hands.
//
//   taskset -c 11 bench_settle_frame [HANDS]   (default 3)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "TableBench.h"
#include "engine/headless/Offscreen.h"

namespace {

struct Figures {
  double worst, p99, median;
  int worstState, frames;
};

Figures OneHand(int chipsOnBet) {
  tablebench::Table t(1e7);
  engine::OffscreenRenderer renderer;
  auto frame = [&] {
    t.world.Step(tablebench::kFrame);
    renderer.Render(t.world);
  };
  // The tall bet, a tap every few frames as a finger would.
  for (int i = 0; i < chipsOnBet; ++i) {
    t.TapTable(t.gpc->chips[0].get());
    for (int k = 0; k < 3; ++k) frame();
  }
  for (int k = 0; k < 30; ++k) frame();
  std::vector<double> ms;
  int worstState = -1;
  double worst = 0;
  const int settledBefore = t.gpc->roundsSettled();
  t.TapButton(t.gpc->dealButton.get());
  int cooldown = 0;
  for (int f = 0; f < 60 * 60; ++f) {
    if (t.gpc->roundsSettled() > settledBefore && t.Betting()) break;
    if (cooldown > 0) {
      --cooldown;
    } else if (t.gpc->_gameState == game::GameState::Insurance) {
      t.TapButton(t.gpc->insuranceNoButton.get());
      cooldown = 3;
    } else if (t.PlayerActs() && t.gpc->standButton->interactable) {
      t.TapButton(t.gpc->standButton.get());
      cooldown = 3;
    }
    const auto begin = std::chrono::steady_clock::now();
    t.world.Step(tablebench::kFrame);
    const auto mid = std::chrono::steady_clock::now();
    renderer.Render(t.world);
    const double d =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    const double stepMs = std::chrono::duration<double, std::milli>(mid - begin).count();
    ms.push_back(d);
    if (d > worst) {
      worst = d, worstState = int(t.gpc->_gameState);
      if (std::getenv("DUMP")) {
        int n = 0, rot = 0, scaled = 0;
        double area = 0, rotArea = 0;
        for (auto& it : renderer.drawList().items) {
          ++n;
          double a = it.width * it.height;
          area += a;
          if (std::fabs(it.angleDeg) > 0.01f) {
            ++rot;
            rotArea += a;
          } else if (it.image &&
                     (std::lround(it.width) != it.image->width || std::lround(it.height) != it.image->height))
            ++scaled;
        }
        std::printf("  worst so far %.2f (step %.2f): %d items, %d turned (%.0f px), %d scaled, area %.0f\n",
                    d, stepMs, n, rot, rotArea, scaled, area);
      }
    }
  }
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  return {worst, sorted[sorted.size() * 99 / 100], sorted[sorted.size() / 2], worstState, int(ms.size())};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int hands = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<double> worst, p99, median;
  for (int h = 0; h < hands; ++h) {
    Figures f = OneHand(400);
    std::printf("hand %d: %d frames, worst %.2f ms (state %d), p99 %.2f ms, median %.2f ms\n", h + 1,
                f.frames, f.worst, f.worstState, f.p99, f.median);
    worst.push_back(f.worst), p99.push_back(f.p99), median.push_back(f.median);
  }
  std::printf("medians over %d hands: worst %.2f ms, p99 %.2f ms, median %.2f ms\n", hands, Median(worst),
              Median(p99), Median(median));
  return 0;
}
