/*
 * Turns locale variables into a SystemLanguage for the texts and a culture name for the number
 * formats. Both paths take the first non-empty variable of their own three and cut the name with
 * SplitLocale, but only the message path lets LANGUAGE override that choice. Nothing is cached, so
 * each call reads the environment it is handed again.
 */
#include "platform/culture/SystemLanguage.h"

#include <cstdlib>

namespace platform {
namespace {

std::string Variable(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment ? environment(name) : nullptr;
  return value ? std::string(value) : std::string();
}

std::string FirstSet(const EnvironmentLookup& environment, const char* a, const char* b, const char* c) {
  for (const char* name : {a, b, c}) {
    // An empty value counts as unset: with LC_ALL empty, the second name unset and LANG=tr_TR the
    // result is tr_TR.
    std::string value = Variable(environment, name);
    if (!value.empty()) return value;
  }
  return "C";
}

// "C", "POSIX" and "C.UTF-8" name no language.
bool IsPlainLocale(std::string_view name) {
  return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// Changes ASCII letters only and ignores the process locale, so "TR" becomes "tr" whatever the C
// library is set to.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Splits "ll_CC.codeset@modifier" (or "ll-CC") into language and territory.
void SplitLocale(std::string_view name, std::string& language, std::string& territory) {
  std::size_t end = name.find_first_of(".@");
  std::string_view base = name.substr(0, end);
  std::size_t sep = base.find_first_of("_-");
  language.clear();
  territory.clear();
  for (char c : base.substr(0, sep)) language += Lower(c);
  if (sep != std::string_view::npos) territory = base.substr(sep + 1);
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](const char* name) -> const char* { return std::getenv(name); };
}

std::string MessagesLocaleName(const EnvironmentLookup& environment) {
  std::string locale = FirstSet(environment, "LC_ALL", "LC_MESSAGES", "LANG");
  if (!IsPlainLocale(locale)) {
    std::string list = Variable(environment, "LANGUAGE");
    std::size_t start = 0;
    // Empty entries are skipped, so ":tr:en" gives "tr"; a list of nothing but colons ends the
    // loop and leaves the locale's own name.
    while (start <= list.size()) {
      std::size_t end = list.find(':', start);
      if (end == std::string::npos) end = list.size();
      if (end > start) return list.substr(start, end - start);
      start = end + 1;
    }
  }
  return locale;
}

SystemLanguage LanguageOfLocale(std::string_view localeName) {
  std::string language, territory;
  SplitLocale(localeName, language, territory);
  return language == "tr" ? SystemLanguage::Turkish : SystemLanguage::English;
}

SystemLanguage ReadSystemLanguage(const EnvironmentLookup& environment) {
  return LanguageOfLocale(MessagesLocaleName(environment));
}

std::string SystemFormatsCultureName(const EnvironmentLookup& environment) {
  std::string locale = FirstSet(environment, "LC_ALL", "LC_NUMERIC", "LANG");
  if (IsPlainLocale(locale)) return "en-US";
  std::string language, territory;
  SplitLocale(locale, language, territory);
  // Without this check "_TR" would give "-TR".
  if (language.empty()) return "en-US";
  std::string name = language;
  if (!territory.empty()) {
    name += '-';
    for (char c : territory) name += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  }
  return name;
}

}  // namespace platform
