/*
 * Builds the rule set that a Culture shares among its copies. Create parses the name, checks that
 * ICU has data for the language, and has FillNumberRules read the separators and prepare the
 * number formatters; the rules become const once the Culture holds them. CreateOrFallback tries
 * the named culture, then en-US, then the ASCII rules, so it always returns something usable. The
 * ASCII rules have no locale and no formatters, and that absence is what sends the casing and
 * number methods down their own paths.
 */
#include "platform/culture/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/ures.h>

#include "engine/Log.h"
#include "platform/culture/CultureRules.h"

namespace platform {
namespace {

// ICU accepts any well-formed tag, so a culture counts as existing only when
// ICU holds data for its language (an unknown one falls back to the root data).
bool HasLanguageData(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* bundle = ures_open(nullptr, locale.getName(), &status);
  // Only the warning for default data counts as not found. A region without data of its own still
  // passes when ICU can fall back to its language.
  bool found = U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING;
  if (bundle) ures_close(bundle);
  return found;
}

bool FillNumberRules(Culture::Rules& rules, std::string* error) {
  const icu::Locale& locale = *rules.locale;
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(locale, status);
  // The symbols are the one part a culture cannot do without, so only their failure makes this
  // return false.
  if (U_FAILURE(status)) {
    if (error) *error = std::string("no number symbols: ") + u_errorName(status);
    return false;
  }
  using S = icu::DecimalFormatSymbols;
  rules.symbols.decimalSeparator = Utf8(symbols.getSymbol(S::kDecimalSeparatorSymbol));
  rules.symbols.groupSeparator = Utf8(symbols.getSymbol(S::kGroupingSeparatorSymbol));
  rules.symbols.minusSign = Utf8(symbols.getSymbol(S::kMinusSignSymbol));
  rules.symbols.plusSign = Utf8(symbols.getSymbol(S::kPlusSignSymbol));
  rules.symbols.exponent = Utf8(symbols.getSymbol(S::kExponentialSymbol));
  rules.nan = Utf8(symbols.getSymbol(S::kNaNSymbol));
  rules.infinity = Utf8(symbols.getSymbol(S::kInfinitySymbol));

  // A failure from here on is not reported: the group sizes then keep the values that
  // NumberSymbols starts with.
  std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
  if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get()); U_SUCCESS(status) && decimal) {
    rules.symbols.primaryGroup = decimal->getGroupingSize();
    rules.symbols.secondaryGroup = decimal->getSecondaryGroupingSize();
  }

  namespace num = icu::number;
  // Halves away from zero, no sign on a value that rounds to zero.
  auto base =
      num::NumberFormatter::withLocale(locale).roundingMode(UNUM_ROUND_HALFUP).sign(UNUM_SIGN_NEGATIVE);
  // N0 groups every number, also where the culture would leave four digits alone.
  rules.n0 = base.precision(num::Precision::integer()).grouping(UNUM_GROUPING_ON_ALIGNED);
  rules.f1 = base.precision(num::Precision::fixedFraction(1)).grouping(UNUM_GROUPING_OFF);
  return true;
}

}  // namespace

Culture::Culture(std::shared_ptr<const Rules> rules) : rules_(std::move(rules)) {}

std::optional<Culture> Culture::Create(std::string_view name, std::string* error) {
  std::string tag(name);
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  // A tag can be well formed and still name no language, as "und" does, so an empty language is
  // refused too.
  if (U_FAILURE(status) || locale.isBogus() || *locale.getLanguage() == '\0') {
    if (error) *error = "\"" + tag + "\" is not a culture name";
    return std::nullopt;
  }
  if (!HasLanguageData(locale)) {
    if (error) *error = "no culture data for \"" + tag + "\"";
    return std::nullopt;
  }
  auto rules = std::make_shared<Rules>();
  // The name is kept as the caller wrote it, not in ICU's normalized form.
  rules->name = tag;
  rules->locale = locale;
  std::string why;
  if (!FillNumberRules(*rules, &why)) {
    if (error) *error = "culture \"" + tag + "\": " + why;
    return std::nullopt;
  }
  return Culture(std::move(rules));
}

Culture Culture::CreateOrFallback(std::string_view name) {
  std::string error;
  if (auto culture = Create(name, &error)) return *culture;
  // When en-US itself was asked for and failed, a second try would fail the same way. Otherwise
  // that try overwrites `error`, so the last message gives the reason en-US failed.
  if (name != "en-US") {
    engine::LogError("culture: " + error + "; using en-US");
    if (auto english = Create("en-US", &error)) return *english;
  }
  engine::LogError("culture: " + error + "; using plain ASCII rules");
  return Ascii();
}

Culture Culture::Ascii() {
  // Built once, on the first call, and shared by every ASCII culture after that.
  static const std::shared_ptr<const Rules> rules = std::make_shared<Rules>();
  return Culture(rules);
}

const std::string& Culture::Name() const { return rules_->name; }

}  // namespace platform
