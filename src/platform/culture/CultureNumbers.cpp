// Number texts under a culture's separators.
#include <cmath>

#include "platform/culture/Culture.h"
#include "platform/culture/CultureRules.h"

namespace platform {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// NaN is tested first and carries no sign. Negative infinity gets the culture's own minus sign in
// front of its symbol.
std::string NonFinite(double value, const Culture::Rules& rules) {
  if (std::isnan(value)) return rules.nan;
  return (value < 0 ? rules.symbols.minusSign : std::string()) + rules.infinity;
}

// ICU calls do nothing once the status holds a failure, so one check at the end covers both steps.
// An empty result tells the caller to write the number without ICU.
std::string WithIcu(const icu::number::LocalizedNumberFormatter& format, double value) {
  UErrorCode status = U_ZERO_ERROR;
  std::string out;
  format.formatDouble(value, status).toString(status).toUTF8String(out);
  return U_SUCCESS(status) ? out : std::string();
}

}  // namespace

std::string Culture::FormatN0(double value) const {
  if (!std::isfinite(value)) return NonFinite(value, *rules_);
  if (rules_->n0) {
    std::string out = WithIcu(*rules_->n0, value);
    if (!out.empty()) return out;
  }
  // Reached under the ASCII rules or when ICU fails. Under the ASCII rules 1234567.5 gives
  // 1,234,568.
  return WriteFixed(ShortestDigits(value), 0, true, rules_->symbols);
}

std::string Culture::FormatF1(double value) const {
  if (!std::isfinite(value)) return NonFinite(value, *rules_);
  if (rules_->f1) {
    std::string out = WithIcu(*rules_->f1, value);
    if (!out.empty()) return out;
  }
  return WriteFixed(ShortestDigits(value), 1, false, rules_->symbols);
}

std::string Culture::FormatN1(double value) const {
  if (!std::isfinite(value)) return NonFinite(value, *rules_);
  return WriteFixed(ShortestDigits(value), 1, true, rules_->symbols);
}

std::string Culture::FormatGeneral(double value, int significantDigits) const {
  if (!std::isfinite(value)) return NonFinite(value, *rules_);
  return WriteGeneral(ShortestDigits(value), significantDigits, rules_->symbols);
}

// Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 has the shortest digits
// 0.30000000000000004 and reads 0.3.
std::string Culture::DefaultText(double value) const { return FormatGeneral(value, kDoubleDigits); }

// FormatGeneral takes a double, so a float passed through it would lose its own shortest digits.
std::string Culture::DefaultText(float value) const {
  if (!std::isfinite(value)) return NonFinite(value, *rules_);
  // The float's own shortest digits, so 0.1f reads 0.1 and not 0.100000001.
  return WriteGeneral(ShortestDigits(value), kFloatDigits, rules_->symbols);
}

}  // namespace platform
