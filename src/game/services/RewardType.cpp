/*
 * Checks a raw number before it becomes a reward type, and spells a type as text.
 */
#include "game/services/RewardType.h"

namespace game {

std::optional<RewardType> RewardTypeFrom(std::int32_t value) {
  // The test needs the values to run from 0 without gaps and IngameReward to stay last; -1 or 5
  // gives nothing.
  if (value < 0 || value > std::int32_t(RewardType::IngameReward)) return std::nullopt;
  return RewardType(value);
}

std::string_view RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::WatchAndEarn:
      return "WatchAndEarn";
    case RewardType::MenuLevelUp:
      return "MenuLevelUp";
    case RewardType::SpinWheel:
      return "SpinWheel";
    case RewardType::IngameLevelUp:
      return "IngameLevelUp";
    case RewardType::IngameReward:
      return "IngameReward";
  }
  return "?";
}

}  // namespace game
