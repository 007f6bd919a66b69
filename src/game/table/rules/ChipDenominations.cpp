/*
 * Looks values up in the fixed denomination list; quick play's test builds on that, so unlisted
 * values fail both.
 */
#include "game/table/rules/ChipDenominations.h"

#include <algorithm>

namespace game {

bool IsChipDenomination(std::int32_t value) {
  return std::find(kChipDenominations.begin(), kChipDenominations.end(), value) != kChipDenominations.end();
}

bool OfferedInQuickPlay(std::int32_t value) {
  return IsChipDenomination(value) && value != 1000 && value != 5000;
}

}  // namespace game
