// The language and formats the desktop session asks for, read from the POSIX
// locale variables the way gettext-based programs read them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The game speaks Turkish to a Turkish system and English to every other.
enum class SystemLanguage { English, Turkish };

// Looks up an environment variable; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The process environment (std::getenv).
EnvironmentLookup ProcessEnvironment();

// The locale name that decides the language of messages: the first entry of
// LANGUAGE (a colon-separated list), unless the locale is "C"/"POSIX", in
// which case LANGUAGE is ignored; otherwise the first set one of LC_ALL,
// LC_MESSAGES and LANG; "C" when none is set.
std::string MessagesLocaleName(const EnvironmentLookup& environment);

// Turkish when the language part of a locale name ("tr", "tr_TR.UTF-8",
// "tr-TR", "TR_tr@euro") is "tr", English for anything else.
SystemLanguage LanguageOfLocale(std::string_view localeName);

// The session's language, from MessagesLocaleName.
SystemLanguage ReadSystemLanguage(const EnvironmentLookup& environment = ProcessEnvironment());

// The culture name for the session's number formats, from LC_ALL, LC_NUMERIC
// or LANG ("de_DE.UTF-8" gives "de-DE"); "en-US" for "C", "POSIX" or nothing.
std::string SystemFormatsCultureName(const EnvironmentLookup& environment = ProcessEnvironment());

}  // namespace platform
