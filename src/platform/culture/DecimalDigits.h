// Decimal digits of a binary floating-point number, rounded the way the game's
// number texts round (half away from zero), and written out in fixed or
// scientific form. The digits start from the shortest decimal text that reads
// back as the same number, so 0.1 is "1" at point position 0, not the binary
// expansion 0.1000000000000000055...
#pragma once

#include <string>

namespace platform {

struct DecimalDigits {
  bool negative = false;
  // Significant digits without leading or trailing zeros; empty for zero.
  std::string digits;
  // Where the decimal point stands: the value is 0.<digits> x 10^pointPosition.
  int pointPosition = 0;
};

// Only finite values; NaN and infinities are the caller's to write.
DecimalDigits ShortestDigits(double value);
DecimalDigits ShortestDigits(float value);

// Rounds half away from zero to at most `count` significant digits (count >= 1).
DecimalDigits RoundToSignificant(DecimalDigits d, int count);
// Rounds half away from zero to `decimals` digits after the point (decimals >= 0).
DecimalDigits RoundToFraction(DecimalDigits d, int decimals);

struct NumberSymbols {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string minusSign = "-";
  std::string plusSign = "+";
  std::string exponent = "E";
  // Digits per group next to the point, and in every further group; 0 = no grouping.
  int primaryGroup = 3;
  int secondaryGroup = 3;
};

// Writes d with exactly `decimals` digits after the point, grouped when `grouped`.
// A value that rounds to zero is written without a minus sign.
std::string WriteFixed(const DecimalDigits& d, int decimals, bool grouped, const NumberSymbols& symbols);

// The general form: at most `significant` digits, trailing zeros dropped, in
// fixed notation when the decimal exponent lies in [-4, significant), otherwise
// as mantissa, exponent symbol, sign and an exponent of at least two digits
// (1.5E+07, 1E-05).
std::string WriteGeneral(const DecimalDigits& d, int significant, const NumberSymbols& symbols);

}  // namespace platform
