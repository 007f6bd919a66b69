// Levels from experience, and the chip rewards that scale with the level.
// The step from level L to L + 1 takes 40 * L points, so level L is reached
// at 20 * L * (L - 1) experience: 40 for level 2, 198,000 for level 100.
#pragma once

namespace game {

// The level is recomputed only while it is at most this, so it stops one higher.
inline constexpr float kLastRecomputedLevel = 100.0f;

// The whole part of the positive root of 20 L^2 - 20 L - exp = 0, worked in
// 32-bit floats (the thresholds come out exact). Experience that gives no
// level of 1 or more - below zero, not a number, or too large for a float to
// hold the root - is a damaged profile's: the current level is kept.
float LevelFromExp(double exp, float currentLevel);

// The level-up popup's reward, collected (level * 150) or doubled by a video (level * 300).
float LevelUpReward(float level);
float LevelUpRewardDoubled(float level);

// Quick play's out-of-chips help: level * 150 for a video, level * 50 for leaving.
float OutOfChipsVideoReward(float level);
float OutOfChipsLeaveReward(float level);

}  // namespace game
