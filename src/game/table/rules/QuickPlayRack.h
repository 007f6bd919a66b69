// The quick-play rack: which chips the player's bankroll earns, and where
// they lie. The bankroll T is the free chips plus the bet on the table.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kRackChips = 4;
// Every rack chip lies on this line, at (x, kRackY, 0).
inline constexpr float kRackY = -3.3f;

struct RackLayout {
  // How many entries, from entry 0, are shown; 0 empties the rack and opens
  // the out-of-chips popup. Entries from count on stay as they were.
  int count = 0;
  std::array<std::int32_t, kRackChips> values{};  // smallest first; 0 past count
  std::array<float, kRackChips> xs{};             // 0 past count
};

// The first bankroll row that T reaches sets the chips: from 5 to 1,000,000
// in thirteen rows; under 5 (or a bankroll that is not a number) nothing.
RackLayout QuickPlayRack(double bankroll);

}  // namespace game
