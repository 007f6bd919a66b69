/*
 * Checks the conversions between calendar times, tick counts and 64-bit stored values, where the
 * top two bits hold the kind and the rest the ticks. One table drives both directions, so every
 * row must survive the way out and back. The kinds and the rejected values have a test of their
 * own, and the current time is compared with the C library's.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "game/profile/DateTime.h"

namespace game {
namespace {

TEST(DateTime, CivilDatesAndTheirStoredBits) {
  struct Case {
    CivilTime civil;
    std::int64_t ticks;
    std::uint64_t bits;  // as Local
  };
  const std::vector<Case> cases = {
      {{2026, 12, 22, 10, 0, 0}, 639335304000000000, 0x88DF601257495000u},
      {{2026, 12, 1, 8, 30, 0}, 639317106000000000, 0x88DF4F8549F5F400u},
      {{1, 1, 1, 0, 0, 0}, 0, 0x8000000000000000u},
      {{2024, 2, 29, 23, 59, 59}, 638448479990000000, 0x88DC398289312980u},
      {{9999, 12, 31, 23, 59, 59}, kMaxDateTimeTicks - 9999999, 0xABCA2875F39EA980u},
  };
  for (const Case& c : cases) {
    const DateTime value = LocalDateTime(c.civil);
    EXPECT_EQ(value.ticks, c.ticks) << c.civil.year;
    EXPECT_EQ(DateTimeToBits(value), c.bits) << c.civil.year;
    EXPECT_EQ(DateTimeFromBits(c.bits), value) << c.civil.year;
    const CivilTime back = ToCivil(value);
    EXPECT_EQ(
        std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second),
        std::tie(c.civil.year, c.civil.month, c.civil.day, c.civil.hour, c.civil.minute, c.civil.second));
  }
}

TEST(DateTime, KindBits) {
  EXPECT_EQ(DateTimeFromBits(0), (DateTime{0, DateTimeKind::Unspecified}));
  EXPECT_EQ(DateTimeFromBits(0x4000000000000005u), (DateTime{5, DateTimeKind::Utc}));
  EXPECT_EQ(DateTimeFromBits(0xC000000000000005u), (DateTime{5, DateTimeKind::Local}));  // ambiguous hour
  EXPECT_EQ(DateTimeToBits({5, DateTimeKind::Local}), 0x8000000000000005u);
  // One tick past the last valid one gives no value, even though the kind bits are fine.
  EXPECT_FALSE(DateTimeFromBits(std::uint64_t(kMaxDateTimeTicks) + 1));
  EXPECT_FALSE(DateTimeFromBits(0x3FFFFFFFFFFFFFFFu));
}

TEST(DateTime, LocalNowIsTheLocalWallClock) {
  // Taken before LocalNow, so the expected time, cut to whole seconds, can't be later than the
  // result. The upper bound leaves a minute for a slow run.
  const std::time_t before = std::time(nullptr);
  const DateTime now = LocalNow();
  std::tm local{};
  localtime_r(&before, &local);
  const DateTime expected = LocalDateTime(
      {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
  EXPECT_EQ(now.kind, DateTimeKind::Local);
  EXPECT_GE(now.ticks, expected.ticks);
  EXPECT_LT(now.ticks, expected.ticks + 60 * kTicksPerSecond);
}

}  // namespace
}  // namespace game
