/*
 * Checks the glow colour and the sprite path that belong to a table background's number. Numbers 1
 * to 6 have a colour of their own; others get a transparent one and a logged error.
 */
#include <gtest/gtest.h>

#include "game/LogCapture.h"
#include "game/resources/ResourcePaths.h"
#include "game/table/rules/TableBackground.h"

namespace {

struct GlowRow {
  int currentBg;
  engine::Color color;
};

class TableGlow : public testing::TestWithParam<GlowRow> {};

// The channels are compared exactly: the particle tint is byte / 255 - 0.1 in
// single precision, negative channels included.
TEST_P(TableGlow, StartColourOfTheBackground) {
  const GlowRow& row = GetParam();
  engine::Color c = game::GlowColor(row.currentBg);
  EXPECT_EQ(c.r, row.color.r) << row.currentBg;
  EXPECT_EQ(c.g, row.color.g) << row.currentBg;
  EXPECT_EQ(c.b, row.color.b) << row.currentBg;
  EXPECT_EQ(c.a, row.color.a) << row.currentBg;
}

// For background 1, red is 144 / 255 - 0.1 = 0.4647. Alpha is not lowered: 65 / 255 = 0.2549. A
// zero byte gives -0.1, as in the red of background 3, so clamping at 0 would fail here.
INSTANTIATE_TEST_SUITE_P(
    TableBackgrounds, TableGlow,
    testing::Values(GlowRow{1, {0.464705914f, 0.0568627492f, -0.0372548997f, 0.254901975f}},
                    GlowRow{2, {0.0176470578f, 0.225490212f, 0.460784346f, 0.254901975f}},
                    GlowRow{3, {-0.100000001f, 0.672549009f, 0.0019607842f, 0.254901975f}},
                    GlowRow{4, {0.0372549072f, 0.480392188f, 0.441176504f, 0.254901975f}},
                    GlowRow{5, {0.249019623f, 0.0490196124f, 0.452941209f, 0.254901975f}},
                    GlowRow{6, {0.421568662f, -0.0215686262f, 0.127450973f, 0.254901975f}}));

// The fallback is a colour of zero bytes put through the same subtraction, hence -0.1 in each
// channel, with an alpha of 0 that keeps it unseen.
TEST(TableGlow, UnknownBackgroundIsLoggedAndTransparent) {
  for (int bg : {0, 7, -1}) {
    testsupport::LogCapture log;
    EXPECT_EQ(game::GlowColor(bg), engine::Color(-0.1f, -0.1f, -0.1f, 0.0f)) << bg;
    EXPECT_EQ(log.Errors().size(), 1u);
  }
}

// The number is appended to the path as it is, with no padding.
TEST(TableGlow, BackgroundSprite) {
  EXPECT_EQ(game::BackgroundSpritePath(3), "Textures/InPlay/BackGrounds/Bg3");
}

}  // namespace
