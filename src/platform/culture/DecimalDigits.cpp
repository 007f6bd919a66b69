/*
 * Writes numbers from their decimal digits, so that rounding works on the digits a reader would
 * see and not on the binary value. ShortestDigits turns a float or double into digits and a point
 * position, the rounding functions shorten them through KeepDigits, and WriteFixed and
 * WriteGeneral lay out the text with a culture's symbols. A value reads as 0.DIGITS times ten to
 * the point position: 123.45 is "12345" with position 3, and 0.05 is "5" with position -1. Digits
 * carry no zeros at either end, and zero has no digits at all.
 */
#include "platform/culture/DecimalDigits.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

// Parses to_chars' scientific text "-d.ddde+XX" into digits and point position.
DecimalDigits FromScientific(const char* first, const char* last) {
  DecimalDigits d;
  const char* p = first;
  if (p != last && *p == '-') {
    d.negative = true;
    ++p;
  }
  std::string digits;
  for (; p != last && *p != 'e'; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  int exponent = 0;
  if (p != last) {
    ++p;  // 'e'
    // from_chars does not accept a leading plus sign, so it is skipped by hand.
    if (p != last && *p == '+') ++p;
    std::from_chars(p, last, exponent);
  }
  std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) {
    // Negative zero ends here too and loses its sign.
    d.negative = false;
    return d;
  }
  std::size_t lastNonZero = digits.find_last_not_of('0');
  d.digits = digits.substr(firstNonZero, lastNonZero - firstNonZero + 1);
  d.pointPosition = exponent + 1 - int(firstNonZero);
  return d;
}

// The value must be finite: for others to_chars writes "inf" or "nan", whose letters would be
// taken for digits. Culture's number methods filter these out first.
template <typename T>
DecimalDigits Shortest(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (result.ec != std::errc()) return {};
  return FromScientific(buffer, result.ptr);
}

// Keeps the first `keep` digits (keep may be 0 or negative) and rounds half away from zero.
DecimalDigits KeepDigits(DecimalDigits d, int keep) {
  if (keep >= int(d.digits.size())) return d;
  // The first digit lies at least one place beyond the rounding digit, so the value is below a
  // tenth of the last kept unit and becomes zero: 0.004 to one decimal.
  if (keep < 0) return DecimalDigits{};
  // The first dropped digit alone decides, since 5 or more there means at least half. With keep at
  // 0 the carry below makes a new digit: 0.06 to one decimal becomes 0.1.
  bool roundUp = d.digits[std::size_t(keep)] >= '5';
  d.digits.resize(std::size_t(keep));
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0 && d.digits[std::size_t(i)] == '9') {
      d.digits[std::size_t(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[std::size_t(i)];
    } else {
      // The carry ran past the first digit. 9.96 to one decimal keeps "99", turns it into "00",
      // and ends as "100" with the point one place further right, which is 10.
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPosition;
    }
  }
  std::size_t lastNonZero = d.digits.find_last_not_of('0');
  if (lastNonZero == std::string::npos) return DecimalDigits{};
  d.digits.resize(lastNonZero + 1);
  return d;
}

// With sizes 3 and 2, "1234567" is cut into 12, 34 and 567. The loop needs strictly more digits
// than a group, so "123" gets no separator in front.
std::string Grouped(const std::string& integerDigits, const NumberSymbols& symbols) {
  if (symbols.primaryGroup <= 0) return integerDigits;
  // Groups are cut from the right: the first next to the point, the others of the secondary size.
  std::string tail;
  int remaining = int(integerDigits.size());
  int group = symbols.primaryGroup;
  while (remaining > group) {
    tail = symbols.groupSeparator + integerDigits.substr(std::size_t(remaining - group), std::size_t(group)) +
           tail;
    remaining -= group;
    if (symbols.secondaryGroup > 0) group = symbols.secondaryGroup;
  }
  return integerDigits.substr(0, std::size_t(remaining)) + tail;
}

}  // namespace

DecimalDigits ShortestDigits(double value) { return Shortest(value); }
DecimalDigits ShortestDigits(float value) { return Shortest(value); }

DecimalDigits RoundToSignificant(DecimalDigits d, int count) {
  return KeepDigits(std::move(d), count < 1 ? 1 : count);
}

DecimalDigits RoundToFraction(DecimalDigits d, int decimals) {
  // Digits before the point plus the decimals wanted: 123.456 to two decimals keeps 3 + 2 = 5
  // digits, giving 123.46.
  int keep = d.pointPosition + (decimals < 0 ? 0 : decimals);
  return KeepDigits(std::move(d), keep);
}

std::string WriteFixed(const DecimalDigits& d, int decimals, bool grouped, const NumberSymbols& symbols) {
  DecimalDigits r = RoundToFraction(d, decimals);
  std::string integerDigits;
  std::string fraction;
  int size = int(r.digits.size());
  // The point can fall before the digits (0.05 needs a zero put in after it), behind them (1500 is
  // "15" with position 4 and needs two zeros), or among them.
  if (r.pointPosition <= 0) {
    integerDigits = "0";
    fraction.assign(std::size_t(-r.pointPosition), '0');
    fraction += r.digits;
  } else if (r.pointPosition >= size) {
    integerDigits = r.digits + std::string(std::size_t(r.pointPosition - size), '0');
  } else {
    integerDigits = r.digits.substr(0, std::size_t(r.pointPosition));
    fraction = r.digits.substr(std::size_t(r.pointPosition));
  }
  if (integerDigits.empty()) integerDigits = "0";
  // Rounding strips trailing zeros, so they are put back here: 2.5 with two decimals gets the
  // fraction "50".
  fraction.resize(std::size_t(decimals < 0 ? 0 : decimals), '0');

  std::string out;
  // The sign is judged after rounding, so -0.04 to one decimal reads 0.0 without a minus.
  if (r.negative && !r.digits.empty()) out += symbols.minusSign;
  out += grouped ? Grouped(integerDigits, symbols) : integerDigits;
  if (!fraction.empty()) out += symbols.decimalSeparator + fraction;
  return out;
}

std::string WriteGeneral(const DecimalDigits& d, int significant, const NumberSymbols& symbols) {
  DecimalDigits r = RoundToSignificant(d, significant);
  if (r.digits.empty()) return "0";
  std::string out = r.negative ? symbols.minusSign : std::string();
  // Taken from the rounded digits, since a carry can change the form: with 7 digits, 9999999.6
  // rounds up to exponent 7 and is written in scientific notation.
  int exponent = r.pointPosition - 1;
  if (exponent >= -4 && exponent < (significant < 1 ? 1 : significant)) {
    int decimals = int(r.digits.size()) - r.pointPosition;
    NumberSymbols plain = symbols;
    plain.minusSign.clear();  // already written
    DecimalDigits magnitude = r;
    magnitude.negative = false;
    return out + WriteFixed(magnitude, decimals < 0 ? 0 : decimals, false, plain);
  }
  out += r.digits.substr(0, 1);
  if (r.digits.size() > 1) out += symbols.decimalSeparator + r.digits.substr(1);
  out += symbols.exponent;
  out += exponent < 0 ? symbols.minusSign : symbols.plusSign;
  int magnitude = std::abs(exponent);
  // The exponent has at least two digits, so 7 is written 07 and 100 stays as it is.
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

}  // namespace platform
