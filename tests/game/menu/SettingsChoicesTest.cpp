// The settings panel's choices at their thresholds.
#include <gtest/gtest.h>

#include "game/menu/rules/SettingsChoices.h"

namespace {

// Each value is one overlay's alpha, and the answer is the position counted from 1: the low value
// at index 2 gives design 3. The comparison is strict, so 0.3375 is chosen and 0.3376 is not.
TEST(SettingsChoicesTest, DesignIsChosenBelowTheOverlayThreshold) {
  EXPECT_EQ(game::DesignChoice({0.698f, 0.698f, -0.01f, 0.698f}), 3);
  EXPECT_EQ(game::DesignChoice({0.698f, 0.3375f, 0.698f, 0.698f}), 2);
  EXPECT_EQ(game::DesignChoice({0.698f, 0.3376f, 0.698f, 0.698f}), std::nullopt)
      << "at the threshold: not yet";
  // Half way between two designs both overlays stand at 0.344: the choice stands.
  EXPECT_EQ(game::DesignChoice({0.698f, 0.344f, 0.344f, 0.698f}), std::nullopt);
  // The scan does not stop at the first match, so index 1 overrides index 0 and gives 2.
  EXPECT_EQ(game::DesignChoice({0.1f, 0.1f, 0.698f, 0.698f}), 2) << "the last clear one wins";
}

// Here a high value marks the choice, and the answer is a deck count, not a position: index 2
// gives 4 and index 4 gives 8. Exactly 0.9 is not enough.
TEST(SettingsChoicesTest, DeckCountIsChosenAboveTheRedThreshold) {
  EXPECT_EQ(game::DeckCountChoice({0.392f, 0.392f, 1.0f, 0.392f, 0.392f}), 4);
  EXPECT_EQ(game::DeckCountChoice({0.392f, 0.392f, 0.392f, 0.392f, 0.9001f}), 8);
  EXPECT_EQ(game::DeckCountChoice({0.392f, 0.392f, 0.9f, 0.392f, 0.392f}), std::nullopt);
  // Half way between 4 and 6 decks both stand at 0.696.
  EXPECT_EQ(game::DeckCountChoice({0.392f, 0.392f, 0.696f, 0.696f, 0.392f}), std::nullopt);
}

TEST(SettingsChoicesTest, AvatarIsChosenBelowTheOverlayThreshold) {
  std::array<float, 12> alphas;
  alphas.fill(0.698f);
  EXPECT_EQ(game::AvatarChoice(alphas), std::nullopt);
  alphas[3] = -0.01f;
  // An avatar is identified by name, so index 3 of the twelve gives "g2".
  EXPECT_EQ(game::AvatarChoice(alphas), "g2");
  alphas[3] = 0.3376f;
  EXPECT_EQ(game::AvatarChoice(alphas), std::nullopt);
}

TEST(SettingsChoicesTest, SwitchLooks) {
  // The labels slide the opposite way to the knob, and the off state mirrors both in x.
  EXPECT_EQ(game::OpenCloseLook(true).knob, engine::Vec3(-35.3f, -0.6f, 0));
  EXPECT_EQ(game::OpenCloseLook(true).labels, engine::Vec3(17.6f, 0, 0));
  EXPECT_TRUE(game::OpenCloseLook(true).onLabelsShown);
  EXPECT_EQ(game::OpenCloseLook(false).knob, engine::Vec3(35.3f, -0.6f, 0));
  EXPECT_EQ(game::OpenCloseLook(false).labels, engine::Vec3(-17.6f, 0, 0));
  EXPECT_FALSE(game::OpenCloseLook(false).onLabelsShown);
  EXPECT_TRUE(game::IsCardDesign(1));
  EXPECT_TRUE(game::IsCardDesign(4));
  EXPECT_FALSE(game::IsCardDesign(0));
  EXPECT_FALSE(game::IsCardDesign(5));
}

}  // namespace
