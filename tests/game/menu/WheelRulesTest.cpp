// The wheel's prizes by level and its sectors at their bounds; the daily
// spin's countdown and reset with the clock where the test puts it, set back
// and forward.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "game/menu/rules/DailySpin.h"
#include "game/menu/rules/WheelPrizes.h"

namespace {

using game::DateTime;

TEST(WheelPrizesTest, GrowWithTheLevel) {
  using P = std::array<std::int32_t, game::kWheelLabels>;
  EXPECT_EQ(game::WheelPrizes(1), (P{10, 150, 50, 30, 200, 80, 100, 300}));
  EXPECT_EQ(game::WheelPrizes(2), (P{15, 225, 75, 45, 300, 120, 150, 450}));
  EXPECT_EQ(game::WheelPrizes(3), (P{20, 300, 100, 60, 400, 160, 200, 600}));
  EXPECT_EQ(game::WheelPrizes(101)[7], 15300);
  // A level no profile reaches gives prizes the wallet refuses, never an overflow.
  EXPECT_EQ(game::WheelPrizes(1e30f)[0], std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(game::WheelPrizes(std::numeric_limits<float>::quiet_NaN())[0], 0);
}

struct SectorCase {
  float angle;
  int label;  // 0 = text .. 7 = text8
};

class WheelSectorTest : public ::testing::TestWithParam<SectorCase> {};

TEST_P(WheelSectorTest, TheRestingAngleNamesTheLabel) {
  EXPECT_EQ(game::WheelLabelAt(GetParam().angle), GetParam().label) << GetParam().angle;
}

INSTANTIATE_TEST_SUITE_P(Bounds, WheelSectorTest,
                         ::testing::Values(SectorCase{358.0f, 1}, SectorCase{359.99f, 1}, SectorCase{0.0f, 1},
                                           SectorCase{42.99f, 1}, SectorCase{43.0f, 0}, SectorCase{87.9f, 0},
                                           SectorCase{88.0f, 7}, SectorCase{133.0f, 6}, SectorCase{178.0f, 5},
                                           SectorCase{223.0f, 4}, SectorCase{268.0f, 3},
                                           SectorCase{313.0f, 2}, SectorCase{357.9f, 2},
                                           // Turns either way, as the body's angle keeps them.
                                           SectorCase{-2.0f, 1}, SectorCase{-2.1f, 2},
                                           SectorCase{720.0f + 43.0f, 0}, SectorCase{-3600.0f + 100.0f, 7}));

DateTime At(int day, int hour, int minute, int second = 0) {
  return game::LocalDateTime({2026, 3, day, hour, minute, second});
}

struct CountdownCase {
  const char* name;
  DateTime now;
  const char* text;
  bool over;
};

class SpinCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

// The spin was started on the 10th at 10:00.
TEST_P(SpinCountdownTest, CountsDownFromTheStart) {
  const DateTime started = At(10, 10, 0);
  EXPECT_EQ(game::SpinCountdown(started, GetParam().now), GetParam().text);
  EXPECT_EQ(game::SpinWaitOver(started, GetParam().now), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SpinCountdownTest,
    ::testing::Values(CountdownCase{"RightAfter", At(10, 10, 0), "23:59", false},
                      CountdownCase{"TwoHoursFiveLater", At(10, 12, 5), "21:54", false},
                      CountdownCase{"TheLastMinute", At(11, 9, 59, 30), "0:0", false},
                      CountdownCase{"AtNineFiftyNine", At(11, 9, 59), "0:0", false},
                      CountdownCase{"ADayLater", At(11, 10, 0), "0:0", true},
                      CountdownCase{"ClockSetForwardAWeek", At(17, 10, 0), "0:0", true},
                      // A start ahead of the clock counts from now: never 28:59.
                      CountdownCase{"ClockSetBackFiveHours", At(10, 5, 0), "23:59", false},
                      CountdownCase{"ClockSetBackAYear", game::LocalDateTime({2025, 3, 10, 10, 0, 0}),
                                    "23:59", false}),
    [](const ::testing::TestParamInfo<CountdownCase>& info) { return std::string(info.param.name); });

TEST(DailySpinTest, AStartAheadOfTheClockOrOutOfRangeIsCountedFromNow) {
  const DateTime now = At(10, 10, 0);
  EXPECT_EQ(game::CountedSpinStart(At(10, 9, 0), now), At(10, 9, 0));
  EXPECT_EQ(game::CountedSpinStart(At(12, 9, 0), now), now);
  EXPECT_EQ(game::CountedSpinStart(DateTime{game::kMaxDateTimeTicks + 1, game::DateTimeKind::Local}, now),
            now);
  EXPECT_EQ(game::CountedSpinStart(DateTime{-5, game::DateTimeKind::Local}, now), now);
  // The zero date (never set) is long past: the spin is ready.
  EXPECT_TRUE(game::SpinWaitOver(DateTime{}, now));
  // The last date a clock holds, with now there too: no overflow on the way.
  const DateTime last{game::kMaxDateTimeTicks, game::DateTimeKind::Local};
  EXPECT_FALSE(game::SpinWaitOver(last, last));
  EXPECT_EQ(game::SpinCountdown(last, last), "23:59");
}

// Every countdown a day of minutes (and a clock wandering either way) shows
// lies in 0:0 .. 23:59.
TEST(DailySpinTest, TheCountdownNeverLeavesItsRange) {
  const DateTime started = At(10, 10, 0);
  for (int minutes = -3000; minutes <= 3000; minutes += 7) {
    DateTime now = started;
    now.ticks += std::int64_t(minutes) * 60 * game::kTicksPerSecond;
    const std::string text = game::SpinCountdown(started, now);
    const auto colon = text.find(':');
    ASSERT_NE(colon, std::string::npos);
    const int h = std::stoi(text.substr(0, colon)), m = std::stoi(text.substr(colon + 1));
    EXPECT_TRUE(h >= 0 && h <= 23 && m >= 0 && m <= 59) << minutes << ": " << text;
  }
}

}  // namespace
