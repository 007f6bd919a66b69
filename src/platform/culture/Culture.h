// Case rules and number formats of one culture ("tr-TR", "en-US", ...), over
// ICU. A Culture is cheap to copy: copies share the same immutable rules.
//
// Casing follows the culture: under "tr-TR" a dotted i upper-cases to İ and a
// dotless ı to I, and İ / I lower-case to i / ı; under "en-US" i and I pair as
// usual. Texts are UTF-8 in and out.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Culture {
 public:
  // The rules of a culture given by its BCP 47 name. Fails, with the reason in
  // *error when given, for a malformed name or a language ICU has no data for.
  static std::optional<Culture> Create(std::string_view name, std::string* error = nullptr);

  // The named culture; when it cannot be created, logs why once (here, at the
  // call) and returns en-US, or the ASCII rules when en-US fails as well.
  static Culture CreateOrFallback(std::string_view name);

  // Rules that need no ICU data: only the ASCII letters change case; numbers
  // use "." for the decimal point and "," between groups of three digits.
  static Culture Ascii();

  // The culture's name as created ("tr-TR"); empty for the ASCII rules.
  const std::string& Name() const;

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;
  // The first letter of every word upper case and its other letters lower
  // case; a word with no lower-case letter (written wholly in capitals, or
  // with no letters) stays as it is. Words are runs of letters, marks, digits
  // and apostrophes, so "don't" and "Blackjack'te" are one word each.
  std::string ToTitleCase(std::string_view text) const;

  // "N0": whole number with the culture's group separator (1.234.567 in tr-TR,
  // 1,234,567 in en-US), halves rounded away from zero.
  std::string FormatN0(double value) const;
  // "F1": one digit after the culture's decimal separator, no group separator.
  std::string FormatF1(double value) const;
  // "N1": one digit after the decimal separator, with group separators (1.234,5 in tr-TR).
  std::string FormatN1(double value) const;
  // The general (default) text of a number: at most the given significant
  // digits, trailing zeros dropped, no group separator, scientific notation
  // (1.5E+07) when the exponent is 'significant' or more, or below -4.
  std::string FormatGeneral(double value, int significantDigits) const;
  // The default text of a 64-bit float (15 significant digits) and of a
  // 32-bit float (7 significant digits). An int argument is ambiguous on
  // purpose: say which float type the amount was computed in.
  std::string DefaultText(double value) const;
  std::string DefaultText(float value) const;

  struct Rules;

 private:
  explicit Culture(std::shared_ptr<const Rules> rules);
  std::shared_ptr<const Rules> rules_;
};

}  // namespace platform
