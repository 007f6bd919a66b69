// A remembered window place is kept only while a screen can show it.
#include <gtest/gtest.h>

#include "engine/WindowPlacement.h"

namespace {

using engine::DisplayArea;
using engine::FitPlacement;
using engine::WindowPlacement;

const DisplayArea kLaptop{0, 0, 1920, 1080};
// Starts where the laptop's 1920 columns end, so x = 2500 lies on this screen alone.
const DisplayArea kRightMonitor{1920, 0, 2560, 1440};

WindowPlacement At(int x, int y, int w, int h) { return {x, y, w, h, true, false}; }

TEST(WindowPlacement, KeptWhileAScreenShowsItElseBroughtBack) {
  // A window brought back is centred: 540 x 960 on the laptop lands at (1920 - 540) / 2 = 690 and
  // (1080 - 960) / 2 = 60. One that is too large also loses its own size and shape for the default
  // 534 x 950, centred at 693, 65.
  struct Case {
    const char* name;
    WindowPlacement wanted;
    std::vector<DisplayArea> displays;
    WindowPlacement expected;
  } cases[] = {
      {"on the laptop", At(100, 50, 540, 960), {kLaptop}, At(100, 50, 540, 960)},
      {"on the second monitor", At(2500, 100, 720, 1280), {kLaptop, kRightMonitor}, At(2500, 100, 720, 1280)},
      {"that monitor unplugged", At(2500, 100, 540, 960), {kLaptop}, At(690, 60, 540, 960)},
      {"hanging off the bottom but grabbable", At(100, 900, 540, 960), {kLaptop}, At(100, 900, 540, 960)},
      {"title bar above the screen", At(100, -30, 540, 960), {kLaptop}, At(690, 60, 540, 960)},
      {"too large for any screen", At(0, 0, 1500, 2600), {kLaptop}, At(693, 65, 534, 950)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowPlacement got = FitPlacement(c.wanted, c.displays);
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
    EXPECT_EQ(got.width, c.expected.width);
    EXPECT_EQ(got.height, c.expected.height);
    // Holds for the places brought back too, since they get a definite position of their own.
    EXPECT_TRUE(got.positioned);
  }
}

TEST(WindowPlacement, NothingKnownGivesThePortraitDefaultAndFullScreenIsKept) {
  WindowPlacement none;
  // A width of 0 stands for a size that is not known, so the default has to replace both
  // dimensions while the full-screen flag passes through.
  none.width = 0;
  none.fullscreen = true;
  WindowPlacement got = FitPlacement(none, {kLaptop});
  EXPECT_EQ(got.height, 950);  // 88 % of 1080
  EXPECT_EQ(got.width, 950 * 1080 / 1920);
  EXPECT_TRUE(got.fullscreen);
  // With no display known SDL centres it.
  EXPECT_FALSE(FitPlacement(At(10, 10, 540, 960), {}).positioned);
}

}  // namespace
