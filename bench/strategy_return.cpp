// The game's overall expected return under composition-dependent play: the
// expectation engine's sum over every first hand of a full six-deck shoe,
// against a long simulation of rounds played by the table's own rules (hand
// totals, the dealer's rule, the payouts) with the engine choosing every
// play from the cards then in view. Each round is dealt from a freshly
// shuffled shoe, as the engine's figure assumes.
//
//   build/bench/bench_strategy_return [ROUNDS] [THREADS]   (default 20,000,000 on 4 threads)
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <unordered_map>
#include <vector>

#include "StrategyRound.h"
#include "game/strategy/FirstHands.h"

namespace {

using namespace strategybench;

}  // namespace

int main(int argc, char** argv) {
  const long long rounds = argc > 1 ? std::atoll(argv[1]) : 20000000;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 4;
  if (rounds <= 0 || threads <= 0) {
    std::fprintf(stderr, "usage: bench_strategy_return [ROUNDS] [THREADS]\n");
    return 2;
  }
  const ExpectationEngine engine(TableRules());
  auto start = std::chrono::steady_clock::now();
  const auto hands = ValueFirstHands(engine, FullShoe(kDecks));
  const OverallReturn overall = OverallExpectedReturn(engine, hands);
  const double engineSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("engine: expected return %+.4f %% of the bet (%s), %.1f s\n", 100 * overall.expected,
              overall.exact ? "exact" : "splits approximated", engineSeconds);

  start = std::chrono::steady_clock::now();
  std::vector<double> sum(static_cast<std::size_t>(threads)), squares(static_cast<std::size_t>(threads));
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      std::mt19937_64 random(0xB1ACC + std::uint64_t(t));
      Player player(engine);
      double s = 0, q = 0;
      for (long long i = t; i < rounds; i += threads) {
        Shoe shoe;
        shoe.random = &random;
        const double x = PlayRound(engine, player, shoe) / kBet;
        s += x;
        q += x * x;
      }
      sum[std::size_t(t)] = s;
      squares[std::size_t(t)] = q;
    });
  for (auto& w : workers) w.join();
  double s = 0, q = 0;
  for (int t = 0; t < threads; ++t) {
    s += sum[std::size_t(t)];
    q += squares[std::size_t(t)];
  }
  const double mean = s / double(rounds);
  const double sd = std::sqrt(q / double(rounds) - mean * mean);
  const double error = sd / std::sqrt(double(rounds));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("simulation: %lld rounds, return %+.4f %% +- %.4f %% (one standard error), %.1f s\n", rounds,
              100 * mean, 100 * error, seconds);
  const double gap = overall.expected - mean;
  std::printf("engine - simulation: %+.4f %% of the bet (%.1f standard errors): %s\n", 100 * gap, gap / error,
              std::fabs(gap) <= 0.0005 ? "within 0.05 %" : "NOT within 0.05 %");
  return 0;
}
