#include "game/table/rules/Levels.h"

#include <cmath>

namespace game {
namespace {

constexpr float kRootLimit = 1000000.0f;

}  // namespace

float LevelFromExp(double exp, float currentLevel) {
  const float points = static_cast<float>(exp);
  const float s = std::sqrt(80.0f * points + 400.0f);
  float level = currentLevel;
  const float r1 = (20.0f + s) / 40.0f;
  if (r1 >= 0.0f && r1 < kRootLimit) {
    level = std::floor(r1);
  } else {
    const float r2 = (20.0f - s) / 40.0f;
    if (r2 < kRootLimit) level = std::floor(r2);
  }
  // The negative root, and the positive one for exp below 0, is no level:
  // taking it would turn every level reward negative.
  return level >= 1.0f ? level : currentLevel;
}

float LevelUpReward(float level) { return level * 150.0f; }

float LevelUpRewardDoubled(float level) { return level * 300.0f; }

float OutOfChipsVideoReward(float level) { return level * 150.0f; }

float OutOfChipsLeaveReward(float level) { return level * 50.0f; }

}  // namespace game
