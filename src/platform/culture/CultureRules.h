// What a Culture holds: the ICU locale and number formatters, or nothing but
// the symbols when it is the ASCII fallback. Private to platform/culture.
#pragma once

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <optional>
#include <string>

#include "platform/culture/Culture.h"
#include "platform/culture/DecimalDigits.h"

namespace platform {

struct Culture::Rules {
  std::string name;
  // Absent for the ASCII rules.
  std::optional<icu::Locale> locale;
  std::optional<icu::number::LocalizedNumberFormatter> n0;
  std::optional<icu::number::LocalizedNumberFormatter> f1;
  NumberSymbols symbols;
  std::string nan = "NaN";
  std::string infinity = "\xE2\x88\x9E";  // ∞
};

// The text of an ICU string, as UTF-8.
inline std::string Utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace platform
