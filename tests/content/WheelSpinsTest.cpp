// The wheel's body and drag let every spin come to rest before its prize is
// read, and every sector comes up about equally often.
#include <gtest/gtest.h>

#include "content/WheelSpins.h"

namespace {

TEST(WheelSpinsTest, EverySpinRestsInTimeAndTheSectorsComeUpAlike) {
  const wheeltest::SpinFigures f = wheeltest::SimulateSpins(800, 7);
  EXPECT_LT(f.longestRunDown, game::Rotate::kRunDownSeconds - 0.5) << "at rest with time to spare";
  for (int n : f.bySector) EXPECT_GT(n, 0);
  // Seven degrees of freedom: above 24.3 happens by chance once in a thousand.
  EXPECT_LT(f.ChiSquare(), 24.3) << f.bySector[0] << " " << f.bySector[1] << " " << f.bySector[2] << " "
                                 << f.bySector[3] << " " << f.bySector[4] << " " << f.bySector[5] << " "
                                 << f.bySector[6] << " " << f.bySector[7];
  RecordProperty("chiSquare", std::to_string(f.ChiSquare()));
  RecordProperty("longestRunDown", std::to_string(f.longestRunDown));
}

}  // namespace
