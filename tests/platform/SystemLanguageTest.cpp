/*
 * Checks how the interface language and the number format culture are derived from locale
 * variables. The tests hand in a map through Lookup instead of touching the process environment,
 * so cases cannot influence each other or depend on the machine.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/culture/SystemLanguage.h"

namespace {

using platform::SystemLanguage;
using Environment = std::map<std::string, std::string>;

// The returned function refers to the map without copying it, so the map must outlive it. A
// temporary map in the tests below lives until the end of the full expression, which covers the
// call. An unset variable gives null, a variable set to nothing gives "".
platform::EnvironmentLookup Lookup(const Environment& environment) {
  return [&environment](const char* name) -> const char* {
    auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  };
}

struct LanguageRow {
  Environment environment;
  SystemLanguage expected;
};

class SystemLanguageFromEnvironment : public testing::TestWithParam<LanguageRow> {};

TEST_P(SystemLanguageFromEnvironment, ReadsTheMessagesLocale) {
  const LanguageRow& row = GetParam();
  EXPECT_EQ(platform::ReadSystemLanguage(Lookup(row.environment)), row.expected)
      << platform::MessagesLocaleName(Lookup(row.environment));
}

// LC_ALL beats LC_MESSAGES, which beats LANG, and an empty LC_ALL counts as unset. In LANGUAGE the
// first entry that is not empty decides: "de:tr" gives English without trying tr, while ":tr"
// gives Turkish. The code must be exactly tr in either case, so "trk_XX" and "turkish" do not
// match.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemLanguageFromEnvironment,
    testing::Values(
        LanguageRow{{}, SystemLanguage::English},
        LanguageRow{{{"LANG", "tr_TR.UTF-8"}}, SystemLanguage::Turkish},
        LanguageRow{{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::English},
        LanguageRow{{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "tr_TR.UTF-8"}}, SystemLanguage::Turkish},
        LanguageRow{{{"LANG", "tr_TR.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, SystemLanguage::English},
        LanguageRow{{{"LANG", "tr_TR.UTF-8"}, {"LC_ALL", ""}}, SystemLanguage::Turkish},
        LanguageRow{{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "tr:en"}}, SystemLanguage::Turkish},
        LanguageRow{{{"LANG", "tr_TR.UTF-8"}, {"LANGUAGE", "de:tr"}}, SystemLanguage::English},
        LanguageRow{{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ":tr"}}, SystemLanguage::Turkish},
        // gettext ignores LANGUAGE while the locale is the plain C one.
        LanguageRow{{{"LANGUAGE", "tr"}}, SystemLanguage::English},
        LanguageRow{{{"LANGUAGE", "tr"}, {"LANG", "C.UTF-8"}}, SystemLanguage::English},
        LanguageRow{{{"LANG", "tr"}}, SystemLanguage::Turkish},
        LanguageRow{{{"LANG", "TR_tr@euro"}}, SystemLanguage::Turkish},
        LanguageRow{{{"LANG", "tr-TR"}}, SystemLanguage::Turkish},
        LanguageRow{{{"LANG", "trk_XX"}}, SystemLanguage::English},
        LanguageRow{{{"LANG", "turkish"}}, SystemLanguage::English}));

TEST(SystemFormatsCulture, FollowsTheNumericLocale) {
  EXPECT_EQ(platform::SystemFormatsCultureName(Lookup({})), "en-US");
  EXPECT_EQ(platform::SystemFormatsCultureName(Lookup({{"LANG", "de_DE.UTF-8"}})), "de-DE");
  EXPECT_EQ(
      platform::SystemFormatsCultureName(Lookup({{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "tr_TR.UTF-8"}})),
      "tr-TR");
  // LC_ALL set to C still wins over LANG, and the C locale maps to en-US, the same result as an
  // empty environment.
  EXPECT_EQ(platform::SystemFormatsCultureName(Lookup({{"LC_ALL", "C"}, {"LANG", "tr_TR.UTF-8"}})), "en-US");
  EXPECT_EQ(platform::SystemFormatsCultureName(Lookup({{"LC_ALL", "tr_TR"}, {"LC_NUMERIC", "de_DE"}})),
            "tr-TR");
  // Without a region the name stays a bare language; none is made up.
  EXPECT_EQ(platform::SystemFormatsCultureName(Lookup({{"LANG", "tr"}})), "tr");
}

}  // namespace
