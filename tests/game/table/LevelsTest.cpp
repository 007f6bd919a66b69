/*
 * Checks the level earned by experience, the chip rewards that grow with the level, and the popup
 * texts that show them. Rewards are a fixed number of chips times the level; the texts write that
 * number by the culture's rules, either alone or in place of the ellipsis in a translated line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/table/rules/Levels.h"
#include "game/table/rules/RewardTexts.h"

namespace {

struct LevelRow {
  double exp;
  float level;
};

class LevelFromExp : public testing::TestWithParam<LevelRow> {};

TEST_P(LevelFromExp, ThresholdsAreExact) {
  const LevelRow& row = GetParam();
  EXPECT_EQ(game::LevelFromExp(row.exp, 1.0f), row.level) << row.exp;
}

// The thresholds fit 20 * L * (L - 1): level 5 starts at 20 * 5 * 4 = 400 and level 100 at 198000.
// One point less, 197999, is still level 99.
INSTANTIATE_TEST_SUITE_P(LevelExperience, LevelFromExp,
                         testing::Values(LevelRow{0, 1}, LevelRow{39, 1}, LevelRow{40, 2}, LevelRow{119, 2},
                                         LevelRow{120, 3}, LevelRow{240, 4}, LevelRow{400, 5},
                                         LevelRow{1800, 10}, LevelRow{7600, 20}, LevelRow{49000, 50},
                                         LevelRow{197999, 99}, LevelRow{198000, 100}, LevelRow{202000, 101}));

// A damaged profile's experience must not turn the level (and every reward
// that scales with it) to zero or below.
TEST(LevelFromExp, ExperienceWithNoLevelKeepsTheCurrentOne) {
  // The second argument is the level to keep. NaN, infinity and numbers too large for a level are
  // turned away like negative ones, and 7 comes back unchanged.
  for (double exp : {-1.0, -5.0, -100.0, std::nan(""), 1e39, 3e13, std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(game::LevelFromExp(exp, 7.0f), 7.0f) << exp;
  }
}

// Per level, a level-up gives 150 chips, or 300 doubled; the video gives 150 and leaving 50.
TEST(LevelRewards, ScaleWithTheLevel) {
  EXPECT_EQ(game::LevelUpReward(12), 1800.0f);
  EXPECT_EQ(game::LevelUpRewardDoubled(12), 3600.0f);
  EXPECT_EQ(game::OutOfChipsVideoReward(10), 1500.0f);
  EXPECT_EQ(game::OutOfChipsLeaveReward(10), 500.0f);
}

TEST(LevelRewards, LevelUpPopupNumbers) {
  const platform::Culture culture = platform::Culture::CreateOrFallback("tr-TR");
  struct Row {
    float level;
    const char *levelText, *chip, *chipDouble;
  };
  for (Row row :
       {Row{7, "7", "1.050", "2.100"}, Row{2, "2", "300", "600"}, Row{101, "101", "15.150", "30.300"}}) {
    game::LevelUpTexts texts = game::LevelUpPopupTexts(row.level, culture);
    EXPECT_EQ(texts.level, row.levelText);
    EXPECT_EQ(texts.chip, row.chip);
    EXPECT_EQ(texts.chipDouble, row.chipDouble);
  }
}

// Dots are taken three at a time from the left, so four dots become the number and one dot left
// over.
TEST(LevelRewards, EveryEllipsisTakesTheNumber) {
  EXPECT_EQ(game::ReplaceEllipsis("... and ...", "5"), "5 and 5");
  EXPECT_EQ(game::ReplaceEllipsis("no mark", "5"), "no mark");
  EXPECT_EQ(game::ReplaceEllipsis("....", "5"), "5.");
  EXPECT_EQ(game::ReplaceEllipsis("", "5"), "");
}

TEST(LevelRewards, QuickPlayOutOfChipsLines) {
  const platform::Culture culture = platform::Culture::CreateOrFallback("en-US");
  game::OutOfChipsTexts texts =
      game::QuickPlayOutOfChipsTexts("Watch a video, win ... chips", "Continue with ... chips", 3, culture);
  EXPECT_EQ(texts.textCont, "Watch a video, win 450 chips");
  EXPECT_EQ(texts.leave, "Continue with 150 chips");
}

// The offer is the stake less the balance: 500 - 120.5 = 379.5, written with a decimal comma in
// Turkish. The second line has no ellipsis and stays as it is.
TEST(LevelRewards, ThemedOutOfChipsTopsUpToTheSmallestStake) {
  const platform::Culture turkish = platform::Culture::CreateOrFallback("tr-TR");
  game::OutOfChipsTexts texts =
      game::ThemedOutOfChipsTexts("Video izle, ... çip kazan", "Diğer Masalara Göz At", 500, 120.5, turkish);
  EXPECT_EQ(texts.textCont, "Video izle, 379,5 çip kazan");
  EXPECT_EQ(texts.leave, "Diğer Masalara Göz At");
  EXPECT_EQ(120 + game::ThemedTopUp(500, 120), 500);
}

}  // namespace
