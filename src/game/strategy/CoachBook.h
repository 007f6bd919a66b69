// What the coach keeps of the player's play: hands, chips won and lost, and
// how the player's decisions compare with the best play the expectation
// engine found for them. Plain figures, counted the same way for this
// session and for every session since the profile began.
//
// A decision counts only when its values were worked out before it was made
// (Valued, the chosen play on offer); any other decision counts neither way.
// Values are in units of the hand's bet, so what a play gives up in chips is
// its shortfall times that bet.
#pragma once

#include <cstdint>
#include <optional>

#include "game/strategy/PlayValues.h"

namespace game::strategy {

struct CoachFigures {
  std::int64_t hands = 0;      // rounds settled
  double net = 0;              // chips won minus chips lost over those rounds
  double biggestWin = 0;       // the most one round won (0 until a round wins)
  double bets = 0;             // the main bets of those rounds
  std::int64_t decisions = 0;  // decisions with known values
  std::int64_t bestPlays = 0;  // of them, the best play
  double givenUp = 0;          // chips of value the other plays gave up
};

// The coach asks before plays that give up more than this much of the bet,
// in percent; the player picks one of these.
inline constexpr int kCoachThresholds[] = {1, 2, 5, 10};
inline constexpr int kDefaultCoachThreshold = 2;

struct CoachSettings {
  bool on = false;
  int threshold = kDefaultCoachThreshold;  // one of kCoachThresholds
};

bool IsCoachThreshold(int percent);
// The threshold after `percent` in the player's cycle (the last leads to the first).
int NextCoachThreshold(int percent);

// What `chosen` gives up against the best play, in units of the bet (0 for
// the best play itself); nothing when the values are not known or the play
// is not on offer.
std::optional<double> Shortfall(const Evaluation& values, Play chosen);

// The coach asks when the shortfall is above the threshold.
bool ShouldAsk(const Evaluation& values, Play chosen, const CoachSettings& settings);

// What answering the insurance question with `take` gives up against the
// better answer, in units of the main bet; nothing when it is not offered.
std::optional<double> InsuranceShortfall(const InsuranceValue& value, bool take);
bool ShouldAskInsurance(const InsuranceValue& value, bool take, const CoachSettings& settings);

// A round settled with `net` chips for the player on a main bet of `bet`.
void CountHand(CoachFigures& figures, double net, double bet);
// A decision of the player; counted only when Shortfall knows it.
void CountDecision(CoachFigures& figures, const Evaluation& values, Play chosen, double bet);

// The share of counted decisions that were the best play; nothing before the first.
std::optional<double> Accuracy(const CoachFigures& figures);
// The value given up as a share of the bets; nothing before the first bet.
std::optional<double> GivenUpShare(const CoachFigures& figures);

}  // namespace game::strategy
