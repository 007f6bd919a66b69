// The table's rules as its rules card states them, in the run's language:
// one line per rule, with the numbers worked out from what the table does
// (the shoe it plays, when it reshuffles, what the payouts give back and how
// an odd stake rounds), so the card never promises what the table breaks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/services/AnalyticsReports.h"

namespace game {

// The text keys of the card, one per line, in the order shown.
const std::vector<const char*>& TableRuleKeys();

// The lines for a shoe of `deckCount` decks.
std::vector<std::string> TableRules(std::int32_t deckCount);

// What a won side bet pays to one, "30:1" and the like.
std::string PairOdds(SideBetPair pair);
// The three pairs with their pays, "perfect pair 30:1" and so on, between `separator`s.
std::string PairPays(const std::string& separator);

}  // namespace game
