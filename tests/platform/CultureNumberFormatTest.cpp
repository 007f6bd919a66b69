/*
 * Checks the texts Culture gives numbers: FormatN0 for grouped whole numbers, FormatF1 for one
 * decimal without groups, and DefaultText for a limited count of significant digits. Most tables
 * hold one value with its Turkish and English text, which differ only in their separators. The
 * last tests cover values that are not finite and hold the ASCII rules against English, value by
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/culture/Culture.h"

namespace {

using platform::Culture;

// Built on the first call and kept for the rest of the run, so the rows share one object and the
// returned reference stays valid.
const Culture& Turkish() {
  static const Culture culture = *Culture::Create("tr-TR");
  return culture;
}
const Culture& English() {
  static const Culture culture = *Culture::Create("en-US");
  return culture;
}

struct FixedRow {
  double value;
  const char* turkish;
  const char* english;
};

class N0Format : public testing::TestWithParam<FixedRow> {};
// A half moves away from zero and not to the even neighbour: 2.5 gives 3 and -25.5 gives -26. A
// negative value that rounds to zero loses its sign, so -0.4 gives "0".
TEST_P(N0Format, GroupsAndRoundsHalvesAwayFromZero) {
  const FixedRow& row = GetParam();
  EXPECT_EQ(Turkish().FormatN0(row.value), row.turkish) << row.value;
  EXPECT_EQ(English().FormatN0(row.value), row.english) << row.value;
}
// The last row, 1e21, is beyond a 64-bit integer, whose limit is about 9.2e18, so the digits
// cannot be made by casting to one.
INSTANTIATE_TEST_SUITE_P(Values, N0Format,
                         testing::Values(FixedRow{1234567, "1.234.567", "1,234,567"},
                                         FixedRow{1000, "1.000", "1,000"},  // four digits are grouped too
                                         FixedRow{999, "999", "999"}, FixedRow{0, "0", "0"},
                                         FixedRow{12.5, "13", "13"},  // a split blackjack on a stake of 5
                                         FixedRow{0.5, "1", "1"}, FixedRow{2.5, "3", "3"},
                                         FixedRow{-25.5, "-26", "-26"}, FixedRow{-0.4, "0", "0"},
                                         FixedRow{1e21, "1.000.000.000.000.000.000.000",
                                                  "1,000,000,000,000,000,000,000"}));

class F1Format : public testing::TestWithParam<FixedRow> {};
// Rounding may add a digit, and the result still gets no group separator: 999.999 becomes
// "1000.0". As with whole numbers, a value that rounds to zero shows no minus sign.
TEST_P(F1Format, OneDecimalWithoutGroups) {
  const FixedRow& row = GetParam();
  EXPECT_EQ(Turkish().FormatF1(row.value), row.turkish) << row.value;
  EXPECT_EQ(English().FormatF1(row.value), row.english) << row.value;
}
// The statistics' short amounts: 900 -> 0.9K, 1500 -> 1.5K, 999 999 -> 1.0M, 2.5e9 -> 2.5B.
INSTANTIATE_TEST_SUITE_P(Values, F1Format,
                         testing::Values(FixedRow{900 / 1000.0, "0,9", "0.9"}, FixedRow{1.5, "1,5", "1.5"},
                                         FixedRow{999999 / 1e6, "1,0", "1.0"},
                                         FixedRow{2.5e9 / 1e9, "2,5", "2.5"}, FixedRow{1.25, "1,3", "1.3"},
                                         FixedRow{0.05, "0,1", "0.1"}, FixedRow{999.999, "1000,0", "1000.0"},
                                         FixedRow{-0.04, "0,0", "0.0"}, FixedRow{-2.25, "-2,3", "-2.3"}));

// The value is 1.79...e307, so its whole part has 308 digits. The prefix check covers the 15
// digits the literal states; those after them are only counted, once the group dots are taken out.
TEST(N0Format, KeepsTheLargestBalanceWhole) {
  std::string text = Turkish().FormatN0(1.79769313486232e307);
  EXPECT_EQ(text.rfind("17.976.931.348.623.2", 0), 0u) << text;
  std::string digits;
  for (char c : text) {
    if (c != '.') digits += c;
  }
  EXPECT_EQ(digits.size(), 308u);
}

// Kept apart from the double rows because the argument's type selects the number of digits.
// Widened to double, 0.1f would print fifteen of them, 0.100000001490116.
struct FloatRow {
  float value;
  const char* turkish;
  const char* english;
};
class FloatDefaultText : public testing::TestWithParam<FloatRow> {};
TEST_P(FloatDefaultText, SevenSignificantDigits) {
  const FloatRow& row = GetParam();
  EXPECT_EQ(Turkish().DefaultText(row.value), row.turkish) << row.value;
  EXPECT_EQ(English().DefaultText(row.value), row.english) << row.value;
}
// Plain digits serve up to seven places before the separator and down to 0.0001; outside that
// range an exponent of at least two digits is used. A float cannot hold 16777217 and stores
// 16777216, which seven digits round to 1.677722E+07.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatDefaultText,
    testing::Values(FloatRow{450.0f, "450", "450"},     // level 3 x 150
                    FloatRow{1050.0f, "1050", "1050"},  // no group separator
                    FloatRow{0.1f, "0,1", "0.1"}, FloatRow{-2.5f, "-2,5", "-2.5"},
                    FloatRow{1234567.5f, "1234568", "1234568"}, FloatRow{15000000.0f, "1,5E+07", "1.5E+07"},
                    FloatRow{16777217.0f, "1,677722E+07", "1.677722E+07"},
                    FloatRow{9999999.5f, "1E+07", "1E+07"},  // rounding carries into a new digit
                    FloatRow{0.0001f, "0,0001", "0.0001"}, FloatRow{0.00001f, "1E-05", "1E-05"},
                    FloatRow{0.0f, "0", "0"}));

struct DoubleRow {
  double value;
  const char* turkish;
  const char* english;
};
class DoubleDefaultText : public testing::TestWithParam<DoubleRow> {};
TEST_P(DoubleDefaultText, FifteenSignificantDigits) {
  const DoubleRow& row = GetParam();
  EXPECT_EQ(Turkish().DefaultText(row.value), row.turkish) << row.value;
  EXPECT_EQ(English().DefaultText(row.value), row.english) << row.value;
}
// Fifteen digits hide the binary error of 0.1 + 0.2, which is really 0.30000000000000004. They
// also set the switch to an exponent: 123456789012345 has fifteen digits and stays plain, 1e15 has
// sixteen and becomes 1E+15. Negative zero prints without its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, DoubleDefaultText,
    testing::Values(DoubleRow{499.5, "499,5", "499.5"},  // a themed table's minimum minus the chips
                    DoubleRow{0.1 + 0.2, "0,3", "0.3"}, DoubleRow{33554434.0, "33554434", "33554434"},
                    DoubleRow{123456789012345.0, "123456789012345", "123456789012345"},
                    DoubleRow{1e15, "1E+15", "1E+15"},
                    DoubleRow{1.79769313486232e307, "1,79769313486232E+307", "1.79769313486232E+307"},
                    DoubleRow{-0.0, "0", "0"}));

// The escaped bytes are the UTF-8 form of the infinity sign; negative infinity puts a minus in
// front of it.
TEST(NumberFormat, NonFiniteValuesHaveTexts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(English().FormatN0(nan), "NaN");
  EXPECT_EQ(English().DefaultText(static_cast<float>(inf)), "\xE2\x88\x9E");
  EXPECT_EQ(Turkish().FormatF1(-inf), "-\xE2\x88\x9E");
  EXPECT_EQ(Culture::Ascii().FormatN0(nan), "NaN");
}

// The ASCII rules write numbers by hand; they must agree with ICU's en-US.
TEST(NumberFormat, AsciiRulesAgreeWithEnglish) {
  const Culture ascii = Culture::Ascii();
  // The values sit where two formatters could part: exact halves such as 2.5, decimals a double
  // cannot hold such as 1.005, negatives close to zero, and sizes beyond 64-bit integers.
  for (double v : {0.0, 0.5, 1.5, 2.5, 12.5, -0.4, -0.5, 999.95, 1000.0, 1234567.0, 1234567.89, 0.05, 0.25,
                   1.005, 99999.95, 1e21, 2.5e9, 1.79769313486232e307, -1234.5678}) {
    EXPECT_EQ(ascii.FormatN0(v), English().FormatN0(v)) << v;
    EXPECT_EQ(ascii.FormatF1(v), English().FormatF1(v)) << v;
    EXPECT_EQ(ascii.DefaultText(v), English().DefaultText(v)) << v;
  }
}

}  // namespace
