/*
 * Switches on the reachable stakes from the largest down; with stakes 5, 10, 50 and 100, a
 * bankroll of 60 lights entries 0 to 2.
 */
#include "game/table/rules/ThemedRack.h"

namespace game {

ThemedRack ThemedRackOn(double bankroll, const std::array<std::int32_t, kRackChips>& tableBets) {
  ThemedRack rack;
  for (int top = kRackChips - 1; top >= 0; --top) {
    if (bankroll >= tableBets[static_cast<std::size_t>(top)]) {
      for (int i = 0; i <= top; ++i) rack.on[static_cast<std::size_t>(i)] = true;
      return rack;
    }
  }
  rack.popup = true;
  return rack;
}

}  // namespace game
