/*
 * Measures what a play gives up against the best one, and uses that gap both to decide whether to
 * ask and to keep the figures. Shortfall and InsuranceShortfall find the gap, the two ask
 * functions compare it with the threshold, and CountDecision adds it to the totals. The functions
 * hold no state of their own: the figures belong to the caller.
 */
#include "game/strategy/CoachBook.h"

#include <algorithm>
#include <cmath>

namespace game::strategy {
namespace {

// A shortfall this small is the engine's rounding, not a worse play.
constexpr double kSameValue = 1e-9;

}  // namespace

bool IsCoachThreshold(int percent) {
  return std::find(std::begin(kCoachThresholds), std::end(kCoachThresholds), percent) !=
         std::end(kCoachThresholds);
}

int NextCoachThreshold(int percent) {
  const auto* at = std::find(std::begin(kCoachThresholds), std::end(kCoachThresholds), percent);
  // The increment runs only for a percent that was found; an unknown percent and the last one, 10,
  // both lead to 1.
  if (at == std::end(kCoachThresholds) || ++at == std::end(kCoachThresholds)) return kCoachThresholds[0];
  return *at;
}

std::optional<double> Shortfall(const Evaluation& values, Play chosen) {
  if (values.verdict != Verdict::Valued) return std::nullopt;
  const PlayValue& play = values[chosen];
  const PlayValue& best = values[values.best];
  if (!play.offered || !best.offered) return std::nullopt;
  const double gap = best.value - play.value;
  if (!std::isfinite(gap)) return std::nullopt;
  // Rounding noise and negative gaps become exactly 0, which CountDecision relies on when it
  // compares with 0.
  return gap > kSameValue ? gap : 0.0;
}

bool ShouldAsk(const Evaluation& values, Play chosen, const CoachSettings& settings) {
  if (!settings.on) return false;
  const std::optional<double> gap = Shortfall(values, chosen);
  // The gap is a fraction of the bet and the threshold a percentage: 0.03 becomes 3 and asks at
  // threshold 2, but not at 5.
  return gap && *gap * 100 > double(settings.threshold);
}

std::optional<double> InsuranceShortfall(const InsuranceValue& value, bool take) {
  if (!value.offered || !std::isfinite(value.value)) return std::nullopt;
  // Insurance's value is against declining it, whose value is 0.
  const double gap = take ? -value.value : value.value;
  return gap > kSameValue ? gap : 0.0;
}

bool ShouldAskInsurance(const InsuranceValue& value, bool take, const CoachSettings& settings) {
  if (!settings.on) return false;
  const std::optional<double> gap = InsuranceShortfall(value, take);
  return gap && *gap * 100 > double(settings.threshold);
}

void CountHand(CoachFigures& figures, double net, double bet) {
  // A single NaN or infinity would spoil the running sums for good, so such a round is not counted
  // at all.
  if (!std::isfinite(net) || !std::isfinite(bet)) return;
  ++figures.hands;
  figures.net += net;
  figures.bets += std::max(0.0, bet);
  figures.biggestWin = std::max(figures.biggestWin, net);
}

void CountDecision(CoachFigures& figures, const Evaluation& values, Play chosen, double bet) {
  const std::optional<double> gap = Shortfall(values, chosen);
  if (!gap || !std::isfinite(bet)) return;
  ++figures.decisions;
  if (*gap == 0) ++figures.bestPlays;
  // A gap of 0.05 on a bet of 200 adds 10 chips.
  figures.givenUp += *gap * std::max(0.0, bet);
}

std::optional<double> Accuracy(const CoachFigures& figures) {
  if (figures.decisions <= 0) return std::nullopt;
  return double(figures.bestPlays) / double(figures.decisions);
}

std::optional<double> GivenUpShare(const CoachFigures& figures) {
  if (!(figures.bets > 0)) return std::nullopt;
  return figures.givenUp / figures.bets;
}

}  // namespace game::strategy
