/*
 * Checks how Culture changes case under Turkish, English and plain ASCII rules, and how cultures
 * are created from names. For a casing row, Make turns the name into a Culture, Apply picks the
 * conversion, and the UTF-8 result is compared with the expected text. The creation tests cover
 * accepted names, refused names and the fallback to English with its log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/culture/Culture.h"

namespace {

using platform::Culture;

enum class Op { Upper, Lower, Title };

struct CaseRow {
  const char* culture;  // "" for the ASCII rules
  Op op;
  const char* input;
  const char* expected;
};

// The empty name is caught first because Culture::Create refuses it. If another name fails, the
// expectation records the failure and the ASCII rules stand in, so the row goes on without reading
// an empty optional.
Culture Make(const char* name) {
  if (*name == '\0') return Culture::Ascii();
  auto culture = Culture::Create(name);
  EXPECT_TRUE(culture.has_value()) << name;
  return culture ? *culture : Culture::Ascii();
}

std::string Apply(const Culture& culture, Op op, const char* text) {
  switch (op) {
    case Op::Upper:
      return culture.ToUpper(text);
    case Op::Lower:
      return culture.ToLower(text);
    case Op::Title:
      return culture.ToTitleCase(text);
  }
  // Not reached for the three named values; it gives the function a result on every path.
  return {};
}

class CultureCasing : public testing::TestWithParam<CaseRow> {};

TEST_P(CultureCasing, ConvertsByTheCulturesRules) {
  const CaseRow& row = GetParam();
  EXPECT_EQ(Apply(Make(row.culture), row.op, row.input), row.expected)
      << "culture '" << row.culture << "' input '" << row.input << "'";
}

// Turkish has two separate letter pairs, i with İ and ı with I, so both must survive each
// conversion. Title case leaves a word written wholly in capitals as it is but lowers the tail of
// a mixed one: "kIRMIZI İYİ" becomes "Kırmızı İYİ". An apostrophe inside a word starts no new
// word, hence "Blackjack'te".
INSTANTIATE_TEST_SUITE_P(
    Turkish, CultureCasing,
    testing::Values(CaseRow{"tr-TR", Op::Upper, "istanbul ılık", "İSTANBUL ILIK"},
                    CaseRow{"tr-TR", Op::Upper, "ikiye katla, teslim ol", "İKİYE KATLA, TESLİM OL"},
                    CaseRow{"tr-TR", Op::Upper, "çip şans ğüö", "ÇİP ŞANS ĞÜÖ"},
                    CaseRow{"tr-TR", Op::Lower, "İSTANBUL ILIK", "istanbul ılık"},
                    CaseRow{"tr-TR", Op::Lower, "KIRMIZI İYİ", "kırmızı iyi"},
                    CaseRow{"tr-TR", Op::Title, "ikiye katla", "İkiye Katla"},
                    CaseRow{"tr-TR", Op::Title, "ılık su", "Ilık Su"},
                    CaseRow{"tr-TR", Op::Title, "kIRMIZI İYİ", "Kırmızı İYİ"},
                    CaseRow{"tr-TR", Op::Title, "iYİ şanslar", "İyi Şanslar"},
                    CaseRow{"tr-TR", Op::Title, "blackjack'te kazan", "Blackjack'te Kazan"},
                    CaseRow{"tr-TR", Op::Title, "ÇIK oyundan", "ÇIK Oyundan"},
                    CaseRow{"tr-TR", Op::Title, "2 katını al", "2 Katını Al"}));

// English pairs i with I, so "kIRMIZI" ends as "Kirmizi". In title case a hyphen starts a new word
// and an inner apostrophe does not, while a leading quote is skipped to reach the first letter. A
// word that begins with a digit gets no capital ("3rd" stays), and runs of spaces are kept.
INSTANTIATE_TEST_SUITE_P(English, CultureCasing,
                         testing::Values(CaseRow{"en-US", Op::Upper, "istanbul ılık", "ISTANBUL ILIK"},
                                         CaseRow{"en-US", Op::Lower, "ILIK", "ilik"},
                                         CaseRow{"en-US", Op::Lower, "\xC4\xB0",
                                                 "i\xCC\x87"},  // İ keeps its dot as a combining mark
                                         CaseRow{"en-US", Op::Title, "ikiye katla", "Ikiye Katla"},
                                         CaseRow{"en-US", Op::Title, "kIRMIZI", "Kirmizi"},
                                         CaseRow{"en-US", Op::Title, "USA today", "USA Today"},
                                         CaseRow{"en-US", Op::Title, "hELLO wORLD", "Hello World"},
                                         CaseRow{"en-US", Op::Title, "don't stop", "Don't Stop"},
                                         CaseRow{"en-US", Op::Title, "'quoted' word", "'Quoted' Word"},
                                         CaseRow{"en-US", Op::Title, "well-known deal", "Well-Known Deal"},
                                         CaseRow{"en-US", Op::Title, "3rd 3RD x2", "3rd 3RD X2"},
                                         CaseRow{"en-US", Op::Title, "  two  spaces ", "  Two  Spaces "},
                                         CaseRow{"en-US", Op::Title, "A", "A"},
                                         CaseRow{"en-US", Op::Title, "", ""}));

// Without ICU data only ASCII letters change; every other byte is kept as it is.
INSTANTIATE_TEST_SUITE_P(Ascii, CultureCasing,
                         testing::Values(CaseRow{"", Op::Upper, "istanbul ılık", "ISTANBUL ıLıK"},
                                         CaseRow{"", Op::Lower, "İSTANBUL", "İstanbul"},
                                         CaseRow{"", Op::Title, "hELLO wORLD", "Hello World"},
                                         CaseRow{"", Op::Title, "USA don't", "USA Don't"},
                                         CaseRow{"", Op::Title, "ÇIK çık", "ÇIK çık"}));

// Form alone is not enough: "xx-XX" is shaped like a culture name but is refused, and so is
// "tr_TR" with its underscore. The error argument may be left out, as the first loop does.
TEST(CultureCreation, AcceptsOnlyNamesWithCultureData) {
  for (const char* good : {"tr-TR", "en-US", "de-DE"}) {
    auto culture = Culture::Create(good);
    ASSERT_TRUE(culture.has_value()) << good;
    EXPECT_EQ(culture->Name(), good);
  }
  for (const char* bad : {"", "not a culture", "tr_TR", "xx-XX", "zz", "123"}) {
    // Declared inside the loop so that a message from an earlier name cannot satisfy the check for
    // this one.
    std::string error;
    EXPECT_FALSE(Culture::Create(bad, &error).has_value()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// The log hook is a plain function with a user pointer, so Hook is static and finds its object
// through user. It copies the line into a string of its own, because a string_view does not keep
// its text alive, and it drops lines that are not errors.
struct Captured {
  std::vector<std::string> errors;
  static void Hook(bool error, std::string_view line, void* user) {
    if (error) static_cast<Captured*>(user)->errors.emplace_back(line);
  }
};

TEST(CultureCreation, FallsBackToEnglishAndLogsOnce) {
  Captured captured;
  engine::SetLogToStderr(false);
  engine::SetLogHook(&Captured::Hook, &captured);
  Culture culture = Culture::CreateOrFallback("xx-XX");
  // Both log settings are restored before the checks, since a failing ASSERT_EQ returns at once. A
  // hook left in place would point at captured after it is gone.
  engine::SetLogHook(nullptr, nullptr);
  engine::SetLogToStderr(true);

  EXPECT_EQ(culture.Name(), "en-US");
  // Tells English rules from Turkish ones, which would give İ.
  EXPECT_EQ(culture.ToUpper("i"), "I");
  ASSERT_EQ(captured.errors.size(), 1u);
  EXPECT_NE(captured.errors[0].find("xx-XX"), std::string::npos);
}

}  // namespace
