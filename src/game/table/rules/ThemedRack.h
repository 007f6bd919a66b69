// A themed table's rack: its four fixed stakes stay drawn; the ones the
// bankroll (free chips plus the bet) cannot reach are switched off.
#pragma once

#include <array>
#include <cstdint>

#include "game/table/rules/QuickPlayRack.h"

namespace game {

struct ThemedRack {
  std::array<bool, kRackChips> on{};  // entry 0 holds tableBet1
  bool popup = false;                 // not even tableBet1 is reached: out of chips
};

// tableBets are tableBet1..tableBet4, smallest first. The largest stake the
// bankroll reaches switches that entry and every entry below it on.
ThemedRack ThemedRackOn(double bankroll, const std::array<std::int32_t, kRackChips>& tableBets);

}  // namespace game
