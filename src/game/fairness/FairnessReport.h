// The fairness report (`blackjack --fairness-report N`): N one-deck shuffles
// judged card by position, and N rounds dealt from six- and eight-deck shoes
// through the table's own shoe code, each figure beside its standard error
// and the exact value a fair shoe gives.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "engine/Random.h"
#include "game/fairness/DealCounts.h"
#include "game/fairness/PositionCounts.h"

namespace game {

struct FairnessFigures {
  PositionCounts oneDeck;
  DealCounts sixDecks;
  DealCounts eightDecks;
};

// A measured frequency or mean and its standard error.
struct Estimate {
  double value = 0.0;
  double standardError = 0.0;
};

FairnessFigures RunFairness(std::int64_t rounds, engine::Random& random);

// Share of the rounds whose first two player cards make `kind`.
Estimate PairFrequency(const DealCounts& counts, SideBetPair kind);
// Credit per chip staked on the side bet, the stake included (0.94 returns
// 94 of every 100 chips staked).
Estimate SideBetReturn(const DealCounts& counts);
// Share of the ace up cards with a ten under them.
Estimate TenUnderAnAce(const DealCounts& counts);
// The one-deck table's p-value: small when cards favour some positions.
double OneDeckPValue(const PositionCounts& counts);

// One labelled line per figure. `seed` is the seed given, if any, so that a
// surprising report can be run again.
void WriteFairnessReport(const FairnessFigures& figures, std::optional<std::uint64_t> seed,
                         std::ostream& out);

}  // namespace game
