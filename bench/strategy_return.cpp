// The game's overall expected return under composition-dependent play: the
// expectation engine's sum over every first hand of a full six-deck shoe,
// against a long simulation of rounds played by the table's own rules (hand
// totals, the dealer's rule, the payouts) with the engine choosing every
// play from the cards then in view. Each round is dealt from a freshly
// shuffled shoe, as the engine's figure assumes.
//
//   build/bench/bench_strategy_return [ROUNDS] [THREADS]   (default 20,000,000 on 4 threads)
#include <algorithm>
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

  // Splits alone, where the engine approximates: the engine's value against
  // split rounds played out by the same choices from the same six-deck shoe.
  for (auto [pair, up] : {std::pair{8, 9}, std::pair{kAce, 6}, std::pair{2, 4}, std::pair{9, 8},
                          std::pair{10, 6}, std::pair{6, 2}}) {
    Composition unseen = FullShoe(kDecks);
    for (int r : {pair, pair, up}) unseen.Remove(r);
    Situation s = FirstDecision({pair, pair}, up, unseen, engine.Rules());
    const double value = engine.Evaluate(s)[Play::Split].value;
    const long long splits = std::max(1LL, rounds / 16);
    std::vector<double> splitSum(static_cast<std::size_t>(threads)),
        splitSquares(static_cast<std::size_t>(threads));
    std::vector<std::thread> splitters;
    for (int t = 0; t < threads; ++t)
      splitters.emplace_back([&, t] {
        std::mt19937_64 random(0x5B117 + std::uint64_t(t));
        Player player(engine);
        double s1 = 0, s2 = 0;
        for (long long i = t; i < splits; i += threads) {
          Shoe shoe;
          shoe.random = &random;
          for (int r : {pair, up, pair}) shoe.Deal(r);
          const int hole = shoe.Draw();
          const double x = PlaySplit(player, shoe, pair, pair, up, hole) / kBet;
          s1 += x;
          s2 += x * x;
        }
        splitSum[std::size_t(t)] = s1;
        splitSquares[std::size_t(t)] = s2;
      });
    for (auto& w : splitters) w.join();
    double s1 = 0, s2 = 0;
    for (int t = 0; t < threads; ++t) {
      s1 += splitSum[std::size_t(t)];
      s2 += splitSquares[std::size_t(t)];
    }
    const double m = s1 / double(splits);
    const double e = std::sqrt((s2 / double(splits) - m * m) / double(splits));
    std::printf("split %s,%s against %s: engine %+.4f, played %+.4f +- %.4f (%.1f standard errors)\n",
                pair == kAce ? "A" : std::to_string(pair).c_str(),
                pair == kAce ? "A" : std::to_string(pair).c_str(), std::to_string(up).c_str(), value, m, e,
                (value - m) / e);
  }
  return 0;
}
