/*
 * Runs the one-deck shuffle count and the six- and eight-deck deals, turns their tallies into
 * estimates with standard errors, and prints each beside its exact value. RunFairness gathers the
 * raw counts; WriteFairnessReport reads them afterwards and draws no random numbers. WriteDeals
 * prints the same lines for either shoe, taking the deck count from the counts themselves.
 */
#include "game/fairness/FairnessReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/fairness/ChiSquare.h"

namespace game {
namespace {

// The spread of a share p over n independent trials.
Estimate Share(std::int64_t hits, std::int64_t trials) {
  // No trials would mean dividing by zero. The zero error returned instead also makes Off print
  // nothing.
  if (trials <= 0) return {0.0, 0.0};
  const double n = static_cast<double>(trials), p = static_cast<double>(hits) / n;
  // For example, 25 hits in 100 trials give 0.25 with an error of sqrt(0.25 x 0.75 / 100), about
  // 0.043.
  return {p, std::sqrt(p * (1.0 - p) / n)};
}

// Text beyond 255 bytes is cut off, its newline included. The values go straight to snprintf, so
// strings must be passed as const char* and integers must match their format.
std::string Format(const char* format, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

// How many standard errors the measure stands from the exact value.
std::string Off(const Estimate& e, double exact) {
  // The error is 0 without trials, and also when a share is exactly 0 or 1; there is then nothing
  // to divide by.
  if (e.standardError <= 0.0) return "";
  return Format(", %+.1f standard errors", (e.value - exact) / e.standardError);
}

void WriteDeals(const DealCounts& counts, std::ostream& out) {
  const int decks = counts.decks;
  struct Kind {
    SideBetPair pair;
    const char* name;
  };
  for (Kind kind : {Kind{SideBetPair::Perfect, "perfect"}, Kind{SideBetPair::Colored, "coloured"},
                    Kind{SideBetPair::Mixed, "mixed"}}) {
    const Estimate e = PairFrequency(counts, kind.pair);
    const double exact = ExactPairChance(decks, kind.pair);
    // The string made by Off lives until the end of this whole statement, so its c_str() is still
    // valid while Format reads it.
    out << Format("perfect pairs %d decks: %-8s %.6f ± %.6f (exact %.6f%s)\n", decks, kind.name, e.value,
                  e.standardError, exact, Off(e, exact).c_str());
  }
  const Estimate bet = SideBetReturn(counts);
  const double exactReturn = ExactSideBetReturn(decks);
  out << Format(
      "perfect pairs %d decks: side bet returns %.5f ± %.5f per chip staked, paying 31, 11, 6 "
      "(exact %.5f%s)\n",
      decks, bet.value, bet.standardError, exactReturn, Off(bet, exactReturn).c_str());
  const Estimate ten = TenUnderAnAce(counts);
  const double exactTen = ExactTenUnderAnAceChance(decks);
  const int cards = kCardsPerDeck * decks;
  out << Format("ten under an ace %d decks: %.6f ± %.6f of %lld ace up cards (exact %d/%d = %.6f%s)\n", decks,
                ten.value, ten.standardError, static_cast<long long>(counts.aceUpCards), 16 * decks,
                cards - 1, exactTen, Off(ten, exactTen).c_str());
}

}  // namespace

FairnessFigures RunFairness(std::int64_t rounds, engine::Random& random) {
  FairnessFigures figures;
  // The three runs draw from one generator in turn, so changing their order changes the figures a
  // given seed produces.
  figures.oneDeck = CountOneDeckShuffles(rounds, random);
  figures.sixDecks = DealRounds(6, rounds, random);
  figures.eightDecks = DealRounds(8, rounds, random);
  return figures;
}

Estimate PairFrequency(const DealCounts& counts, SideBetPair kind) {
  return Share(counts.Pairs(kind), counts.rounds);
}

Estimate SideBetReturn(const DealCounts& counts) {
  if (counts.rounds <= 0) return {0.0, 0.0};
  const double n = static_cast<double>(counts.rounds);
  const double mean = counts.sideBetCredited / n;
  // Mean of the squares less the square of the mean. Two rounds crediting 6 and 0 give 36 / 2 - 9
  // = 9. Rounding can push a tiny variance below 0, hence the max before the square root.
  const double variance = counts.sideBetCreditedSquares / n - mean * mean;
  return {mean, std::sqrt(std::max(variance, 0.0) / n)};
}

// The trials are the ace up cards, not the rounds, since the chance is conditional on the ace.
Estimate TenUnderAnAce(const DealCounts& counts) { return Share(counts.tensUnderAnAce, counts.aceUpCards); }

double OneDeckPValue(const PositionCounts& counts) {
  // Dividing by kScale brings a fair shuffle's mean from 2652 back to 2601, the mean of the
  // distribution that the tail function assumes.
  return ChiSquareUpperTail(counts.ChiSquare() / PositionCounts::kScale, PositionCounts::kDegreesOfFreedom);
}

void WriteFairnessReport(const FairnessFigures& figures, std::optional<std::uint64_t> seed,
                         std::ostream& out) {
  const long long rounds = static_cast<long long>(figures.sixDecks.rounds);
  out << Format("fairness report: %lld rounds from each shoe, ", rounds)
      << (seed ? "seed " + std::to_string(*seed) : std::string("generator seeded from the system")) << "\n";
  // A chi-square's variance is twice its degrees of freedom, so the line shows 2652 as expected,
  // with a spread of 52/51 x sqrt(5202), about 73.5.
  const double df = PositionCounts::kDegreesOfFreedom, scale = PositionCounts::kScale;
  out << Format(
      "shuffle 1 deck: card by position over %lld shuffles: chi-square %.1f on %d degrees of freedom, "
      "scaled by 52/51 (expected %.0f ± %.1f), p-value %.4f\n",
      static_cast<long long>(figures.oneDeck.shuffles()), figures.oneDeck.ChiSquare(),
      PositionCounts::kDegreesOfFreedom, scale * df, scale * std::sqrt(2.0 * df),
      OneDeckPValue(figures.oneDeck));
  WriteDeals(figures.sixDecks, out);
  WriteDeals(figures.eightDecks, out);
}

}  // namespace game
