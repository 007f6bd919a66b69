// The purpose of a rewarded video, which names the handler that receives its
// reward once it has been watched to the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class RewardType : std::int32_t {
  WatchAndEarn = 0,   // the menu's free chip bonus
  MenuLevelUp = 1,    // the level-up bonus doubled, on the menu
  SpinWheel = 2,      // the wheel's prize doubled
  IngameLevelUp = 3,  // the level-up bonus doubled, at the table
  IngameReward = 4,   // chips for a player who has run out, at the table
};

// The purpose a scene's button names by number; nothing for any other number.
std::optional<RewardType> RewardTypeFrom(std::int32_t value);

std::string_view RewardTypeName(RewardType type);

}  // namespace game
