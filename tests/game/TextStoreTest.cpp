/*
 * Exercises TextStore with localization files held in memory: Serve turns a map of paths and
 * contents into the loader that TextStore::Load reads through, so each test decides which files
 * exist and what is in them. The lookups are then checked for the text, its letter case under the
 * store's culture, and what comes back when a key, a file or a culture is absent. Each test
 * creates its LogCapture before it loads the store, so that errors raised while loading can be
 * counted as well as those from lookups.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>

#include "LogCapture.h"
#include "game/localization/TextStore.h"

namespace {

using game::TextStore;
using game::TextType;
using Files = std::map<std::string, std::string, std::less<>>;

// The lambda holds its own copy of the map, so the loader stays usable after a temporary map
// passed by the caller is gone. Looking up a string_view directly works because Files compares
// with std::less<>. An absent path gives nullopt, which is different from a file that exists but
// is empty.
game::TextLoader Serve(const Files& files) {
  return [files](std::string_view path) -> std::optional<std::string> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
}

// The text has both the dotted i and the dotless ı, because Turkish rules upper-case them
// differently: i becomes İ and ı becomes I.
const char* kTurkishFile =
    R"({"items": {"greeting": "iyi şanslar ırmak", "missingTextString": "eksik metin"}})";
// The i of "istanbul" shows which case rules were used: English gives ISTANBUL, where Turkish
// would give İSTANBUL.
const char* kEnglishFile =
    R"({"items": {"greeting": "good luck istanbul", "missingTextString": "missing text"}})";

struct CaseRow {
  TextType textType;
  const char* expected;
};

class TurkishLookup : public testing::TestWithParam<CaseRow> {};

TEST_P(TurkishLookup, AppliesTheCaseByTurkishRules) {
  testsupport::LogCapture log;
  TextStore store = TextStore::Load("tr-TR", Serve({{"Localization/tr-TR", kTurkishFile}}));
  EXPECT_EQ(store.GetLocalizedText("greeting", GetParam().textType), GetParam().expected);
  // This holds for the out-of-range rows too: an unknown TextType is not logged as an error.
  EXPECT_TRUE(log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(TextTypes, TurkishLookup,
                         testing::Values(CaseRow{TextType::NORMAL, "iyi şanslar ırmak"},
                                         CaseRow{TextType::UPPER, "İYİ ŞANSLAR IRMAK"},
                                         CaseRow{TextType::LOWER, "iyi şanslar ırmak"},
                                         CaseRow{TextType::TITLE, "İyi Şanslar Irmak"},
                                         // Out-of-range values give the text unchanged.
                                         CaseRow{static_cast<TextType>(4), "iyi şanslar ırmak"},
                                         CaseRow{static_cast<TextType>(-1), "iyi şanslar ırmak"},
                                         CaseRow{static_cast<TextType>(INT_MAX), "iyi şanslar ırmak"},
                                         CaseRow{static_cast<TextType>(INT_MIN), "iyi şanslar ırmak"}));

TEST(TextStore, MissingKeyGivesTheMissingTextInTheRequestedCase) {
  testsupport::LogCapture log;
  TextStore store = TextStore::Load("tr-TR", Serve({{"Localization/tr-TR", kTurkishFile}}));
  // The file's missing text passes through the same case conversion as any other text.
  // TryGetLocalizedText also returns it, and gives nullopt only when the file has no such text
  // either.
  EXPECT_EQ(store.TryGetLocalizedText("nope", TextType::UPPER), "EKSİK METİN");
  EXPECT_EQ(store.GetLocalizedText("nope", TextType::TITLE), "Eksik Metin");
  store.GetLocalizedText("nope", TextType::NORMAL);
  // Three lookups, through both methods and in three cases, share a single log entry for the key.
  EXPECT_EQ(log.ErrorsWith("\"nope\""), 1u);  // once, however often it is asked for
}

TEST(TextStore, KeysAreCaseSensitive) {
  testsupport::LogCapture log;
  TextStore store = TextStore::Load("en-US", Serve({{"Localization/en-US", kEnglishFile}}));
  EXPECT_EQ(store.GetLocalizedText("Greeting", TextType::NORMAL), "missing text");
}

TEST(TextStore, EnglishCultureUpperCasesIWithoutDot) {
  testsupport::LogCapture log;
  TextStore store = TextStore::Load("en-US", Serve({{"Localization/en-US", kEnglishFile}}));
  EXPECT_EQ(store.GetLocalizedText("greeting", TextType::UPPER), "GOOD LUCK ISTANBUL");
}

TEST(TextStore, MissingKeyWithoutMissingTextFallsBackToTheKey) {
  testsupport::LogCapture log;
  TextStore store = TextStore::Load("en-US", Serve({{"Localization/en-US", R"({"items": {"a": "A"}})"}}));
  // With no missing text in the file, nullopt tells the caller that nothing was found, while
  // GetLocalizedText below has to return something and gives the key.
  EXPECT_EQ(store.TryGetLocalizedText("b", TextType::NORMAL), std::nullopt);
  // The key comes back as written: UPPER does not turn "b" into "B".
  EXPECT_EQ(store.GetLocalizedText("b", TextType::UPPER), "b");
  EXPECT_EQ(store.GetLocalizedText("b", TextType::NORMAL), "b");
  EXPECT_EQ(log.ErrorsWith("\"b\""), 1u);
}

struct BrokenRow {
  const char* name;
  std::optional<std::string> turkishFile;  // nothing: no such resource
};

class BrokenTurkishFile : public testing::TestWithParam<BrokenRow> {};

// Whatever is wrong with the Turkish file, the English texts come instead,
// with English case rules to match them.
TEST_P(BrokenTurkishFile, FallsBackToTheEnglishFile) {
  Files files{{"Localization/en-US", kEnglishFile}};
  // A row without contents adds no entry to the map, so the loader answers nullopt for that path.
  // The "Empty" row does add one, and so tests a file that is found but has nothing in it.
  if (GetParam().turkishFile) files["Localization/tr-TR"] = *GetParam().turkishFile;
  testsupport::LogCapture log;
  TextStore store = TextStore::Load("tr-TR", Serve(files));
  EXPECT_TRUE(store.HasTexts());
  EXPECT_EQ(store.GetLocalizedText("greeting", TextType::UPPER), "GOOD LUCK ISTANBUL");
  EXPECT_EQ(store.Culture().Name(), "en-US");
  // The error has to name the file that failed. At least one is asked for, so a fault may be
  // logged in more than one step.
  EXPECT_GE(log.ErrorsWith("Localization/tr-TR"), 1u);
}

// The rows fail at different stages: no resource, text that is not JSON, valid JSON of the wrong
// shape, and bad encoding. In the last row the byte C4 opens a two-byte UTF-8 sequence, but a
// quote follows instead of a continuation byte.
INSTANTIATE_TEST_SUITE_P(Files, BrokenTurkishFile,
                         testing::Values(BrokenRow{"Missing", std::nullopt}, BrokenRow{"Empty", ""},
                                         BrokenRow{"NotJson", "items: greeting"},
                                         BrokenRow{"Truncated", R"({"items": {"greeting": "iyi)"},
                                         BrokenRow{"TrailingComma", R"({"items": {"greeting": "iyi",}})"},
                                         BrokenRow{"NoItems", R"({"texts": {"greeting": "iyi"}})"},
                                         BrokenRow{"ItemsNotObject", R"({"items": ["greeting"]})"},
                                         BrokenRow{"RootArray", "[1, 2]"},
                                         BrokenRow{"BadUtf8", "{\"items\": {\"greeting\": \"\xC4\"}}"}),
                         [](const testing::TestParamInfo<BrokenRow>& info) {
                           // GoogleTest builds the test's name from this, so each row's name must
                           // be unique and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST(TextStore, NoFileAtAllGivesKeysToCodeAndNothingToScenes) {
  testsupport::LogCapture log;
  TextStore store = TextStore::Load("tr-TR", Serve({}));
  EXPECT_FALSE(store.HasTexts());
  EXPECT_EQ(store.TryGetLocalizedText("quickPlay", TextType::NORMAL), std::nullopt);
  // Repeated lookups, as a caller asking once a frame would make, must not repeat the error: these
  // three and the TryGetLocalizedText call before them leave one entry.
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_EQ(store.GetLocalizedText("quickPlay", TextType::NORMAL), "quickPlay");
  EXPECT_EQ(log.ErrorsWith("\"quickPlay\""), 1u);
  // The error names the English file although Turkish was asked for, which shows that the fallback
  // was tried as well.
  EXPECT_GE(log.ErrorsWith("Localization/en-US"), 1u);
}

TEST(TextStore, NoLoaderIsSurvived) {
  testsupport::LogCapture log;
  TextStore store = TextStore::Load("en-US", game::TextLoader{});
  // Without a loader there are no texts at all, so the lookup ends at its last resort, the
  // unchanged key.
  EXPECT_EQ(store.GetLocalizedText("quickPlay", TextType::UPPER), "quickPlay");
}

TEST(TextStore, CultureThatCannotBeCreatedKeepsTheTextsWithEnglishRules) {
  testsupport::LogCapture log;
  TextStore store = TextStore::Load("xx-XX", Serve({{"Localization/xx-XX", kTurkishFile}}));
  EXPECT_EQ(log.ErrorsWith("Culture info fault"), 1u);
  EXPECT_EQ(store.Culture().Name(), "en-US");
  // The words are Turkish but the rules are English, so "iyi" becomes IYI without dots, where the
  // tr-TR store gives İYİ.
  EXPECT_EQ(store.GetLocalizedText("greeting", TextType::UPPER), "IYI ŞANSLAR IRMAK");
}

TEST(TextStore, ReadsWhatTheFileFormatAllows) {
  testsupport::LogCapture log;
  // A byte-order mark, other root members and a non-text entry: the file is
  // used, the bad entry alone is left out.
  const std::string file =
      "\xEF\xBB\xBF{\"version\": 2, \"items\": {\"a\": \"A\", \"n\": 5, \"missingTextString\": \"?\"}}";
  TextStore store = TextStore::Load("en-US", Serve({{"Localization/en-US", file}}));
  EXPECT_EQ(store.GetLocalizedText("a", TextType::NORMAL), "A");
  // The number under "n" is dropped when the file is read, so the key counts as missing and gives
  // the file's own missing text.
  EXPECT_EQ(store.GetLocalizedText("n", TextType::NORMAL), "?");
  EXPECT_EQ(log.ErrorsWith("\"n\" is not a text"), 1u);
}

}  // namespace
