// The statistics panel's texts under English and Turkish number formats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/LogCapture.h"
#include "game/menu/rules/StatsTexts.h"
#include "platform/culture/Culture.h"

namespace {

using game::Formatter;

// The culture is built on the first call and kept for the whole run, so the returned reference
// stays valid in every test.
const platform::Culture& English() {
  static const platform::Culture c = *platform::Culture::Create("en-US");
  return c;
}
const platform::Culture& Turkish() {
  static const platform::Culture c = *platform::Culture::Create("tr-TR");
  return c;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// A unit takes over at 900 of the one below, not at 1000: 900 reads 0.9K, and 999999 is already
// past 900000, so it reads 1.0M. 899999 stays in thousands and rounds to 900.0K. Nothing follows
// q, so 1e18 reads 1000.0q, and infinity gives the same text as the largest finite row.
TEST(StatsTextsTest, ShortAmounts) {
  const struct {
    double num;
    const char *en, *tr;
  } cases[] = {
      {899, "899", "899"},
      {900, "0.9K", "0,9K"},
      {1500, "1.5K", "1,5K"},
      {999999, "1.0M", "1,0M"},
      {2500000000.0, "2.5B", "2,5B"},
      {0.5, "0.5", "0,5"},
      {899.5, "899.5", "899,5"},
      {899999, "900.0K", "900,0K"},
      {1.5e12, "1.5T", "1,5T"},
      {2e15, "2.0q", "2,0q"},
      {1e18, "1000.0q", "1000,0q"},
      // Past any real balance the mantissa stays short.
      {1.79769313486232e307, "1.8E+292q", "1,8E+292q"},
      {kInf, "1.8E+292q", "1,8E+292q"},
      // Negative amounts read as their size with a minus sign.
      {-1500, "-1.5K", "-1,5K"},
      {-5, "-5", "-5"},
      {-kInf, "-1.8E+292q", "-1,8E+292q"},
      {std::nan(""), "-", "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Formatter(c.num, English()), c.en) << c.num;
    EXPECT_EQ(Formatter(c.num, Turkish()), c.tr) << c.num;
  }
}

// Counters keep all their digits with the culture's group separator, while highest amounts use the
// short form. Zero shows a dash in both.
TEST(StatsTextsTest, CountersAndHighestAmounts) {
  EXPECT_EQ(game::CountText(1234, English()), "1,234");
  EXPECT_EQ(game::CountText(1234, Turkish()), "1.234");
  EXPECT_EQ(game::CountText(1234567, English()), "1,234,567");
  EXPECT_EQ(game::CountText(1234567, Turkish()), "1.234.567");
  EXPECT_EQ(game::CountText(7, English()), "7");
  EXPECT_EQ(game::CountText(0, English()), "-");
  EXPECT_EQ(game::CountText(std::nan(""), English()), "-");
  EXPECT_EQ(game::HighestAmountText(0, English()), "-");
  EXPECT_EQ(game::HighestAmountText(1500, Turkish()), "1,5K");
}

// Leading units that are zero are dropped, but zeros after the first unit shown are kept:
// 01:00:05:00 reads "01d 00h 05m 00s". Seconds are shown even when all is zero. Days may have
// three digits. An empty string and "00:00" give a dash without an error.
TEST(StatsTextsTest, PlayTimes) {
  const struct {
    const char *time, *shown;
  } cases[] = {
      {"00:00:05:07", "05m 07s"},
      {"00:02:00:30", "02h 00m 30s"},
      {"01:00:05:00", "01d 00h 05m 00s"},
      {"00:00:00:09", "09s"},
      {"00:00:00:00", "00s"},
      {"123:01:02:03", "123d 01h 02m 03s"},
      {"000:00:01:02", "01m 02s"},
      {"00:00", "-"},
      {"", "-"},
  };
  for (const auto& c : cases) {
    // A new capture for each row keeps one row's errors out of the next row's check.
    testsupport::LogCapture log;
    EXPECT_EQ(game::PlayTimeText(c.time), c.shown) << c.time;
    EXPECT_TRUE(log.Errors().empty()) << c.time;
  }
}

// The rows cover wrong digit counts, wrong field counts, stray characters and values just past the
// limits, such as hour 24 or minute 60. Three digits are refused in the minutes, although the days
// may have them.
TEST(StatsTextsTest, PlayTimeNotInItsFormShowsADashAndIsLogged) {
  for (const char* bad :
       {"5:07", "00:00:5:07", "00:24:00:00", "00:00:60:00", "00:00:00:60", "aa:bb:cc:dd", "00:00:00",
        "00:00:00:00:00", "-1:00:00:00", "00:00:00:0x", "00:00:00:", ":::", "00:00:000:07", "12 hours"}) {
    testsupport::LogCapture log;
    EXPECT_EQ(game::PlayTimeText(bad), "-") << bad;
    EXPECT_EQ(log.ErrorsWith("is not in DD:HH:MM:SS form"), 1u) << bad;
  }
}

}  // namespace
