// The total-dependent basic strategy derived from the engine's values for a
// full shoe: one play per hard total, soft total and pair against each up
// card, the one with the best value summed over the two-card hands of that
// total (each weighed by its chance of being dealt and of being played).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/strategy/FirstHands.h"

namespace game::strategy {

// Up cards in the chart's column order: 2, 3, ..., 10, ace.
inline constexpr std::array<int, kRanks> kChartUpCards{2, 3, 4, 5, 6, 7, 8, 9, 10, kAce};

// "H" hit, "S" stand, "Dh"/"Ds" double (else hit / else stand), "P" split,
// "Rh"/"Rs"/"Rp" surrender (else hit / stand / split).
struct ChartRow {
  std::string label;  // "hard 5", "soft 13", "pair 2", "pair A"
  std::array<std::string, kRanks> codes;
};

// hard 5..20, soft 13..20, pair 2..10 and A, in that order.
std::vector<ChartRow> DeriveChart(const std::vector<FirstHand>& hands);

// One row a line: the label, a colon, then the ten codes separated by single spaces.
std::string FormatChart(const std::vector<ChartRow>& rows);

}  // namespace game::strategy

namespace game::strategy {

// The chart for a full shoe of decks decks under the table's rules, as FormatChart writes it.
std::string StrategyChartText(int decks);

}  // namespace game::strategy
