// The game's own two localization files, read from the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "game/localization/SerializationHandler.h"
#include "game/localization/TextStore.h"

namespace {

// Built from the fixtures folder that the build passes in: two levels up, then down into the
// source tree. The tests therefore read the real content files, not copies.
const std::filesystem::path kFolder =
    std::filesystem::path(BLACKJACK_FIXTURES_DIR) / ".." / ".." / "src" / "content" / "localization";
// Each name serves both as the file name without its extension and as the culture name the loaded
// store must report.
const char* const kCultures[] = {"tr-TR", "en-US"};

// Keys the code looks up, and the fallback entry.
const std::vector<std::string> kCodeKeys = {"findYourDeal",
                                            "quickPlay",
                                            "playInDiffThemes",
                                            "chooseBet",
                                            "notEnoughChipsTable",
                                            "spinReady",
                                            "spinNotif",
                                            "dailyBonus",
                                            "watchAndEarn",
                                            "notAvail",
                                            "dealerBusted",
                                            "youAreBusted",
                                            "watchAndWin",
                                            "continueWith",
                                            "continueWithOtherTables",
                                            "missingTextString",
                                            "saveFailed",
                                            "saveFailedDiskFull",
                                            "saveFailedReadOnly",
                                            "saveFailedPermission",
                                            "saveFailedUnreadable",
                                            "dealerBlackjack",
                                            "bothBlackjack",
                                            "insurancePays",
                                            "surrendered",
                                            "hintBest",
                                            "hintPercent",
                                            "hintNoInsurance",
                                            "hintNone",
                                            "coachWorth",
                                            "coachAnyway",
                                            "coachTakeInsurance",
                                            "coachDeclineInsurance"};

// Keys the scenes' text elements name.
const std::vector<std::string> kSceneKeys = {
    // loading screen
    "loading",
    // main menu, wheel, level-up popup, rate and exit prompts, themed tables
    "play", "level", "themedTables", "settings", "statistics", "back", "freeChips", "wheelOfFortune",
    "tapToStop", "stop", "youWin", "collect", "doubleReward", "levelUp", "rateUsTitle", "rateUsMessage",
    "rateNow", "noThanks", "later", "exitQuestion", "yes", "no", "minBet",
    // settings
    "cardDesign", "deckCount", "sound", "music", "vibration", "notifications", "fastMode", "on", "off",
    // statistics
    "playTime", "handsWon", "handsLost", "pushes", "blackjacks", "busts", "highestBet", "highestWin",
    "chooseAvatar",
    // table: actions, insurance, outcomes, spots, shuffle, pause panel, out-of-chips popup
    "deal", "hit", "stand", "double", "split", "surrender", "insurance", "insuranceQuestion", "blackjack",
    "youLose", "push", "sideBetWin", "perfectPairs", "bet", "sideBet", "placeYourBet", "dealer", "chips",
    "shuffling", "paused", "resume", "tableColor", "mainMenu", "outOfChips", "leaveTableQuestion",
    "rulesCard",
    // table: the strategy hint, the coach and the session panel
    "hint", "coach", "coachAsksAbove", "coachPlayAnyway", "coachTakeBack", "sessionButton", "session",
    "sessionSubtitle", "sessionThis", "sessionAllTime", "sessionHands", "sessionNet", "sessionBiggestWin",
    "sessionAccuracy", "sessionAccuracyNote", "sessionGivenUp", "sessionGivenUpNote", "sessionFootnote"};

// Labels that sit on buttons or small plates and must stay short.
const std::vector<std::string> kButtonKeys = {"quickPlay",
                                              "watchAndEarn",
                                              "notAvail",
                                              "play",
                                              "back",
                                              "stop",
                                              "collect",
                                              "doubleReward",
                                              "rateNow",
                                              "noThanks",
                                              "later",
                                              "yes",
                                              "no",
                                              "on",
                                              "off",
                                              "deal",
                                              "hit",
                                              "stand",
                                              "double",
                                              "split",
                                              "surrender",
                                              "insurance",
                                              "resume",
                                              "mainMenu",
                                              "rulesCard",
                                              "spinReady",
                                              "minBet",
                                              "hint",
                                              "rulesButton",
                                              "close",
                                              "coachPlayAnyway",
                                              "coachTakeBack",
                                              "sessionButton"};
// Counted in code points by CodePoints, not in bytes, so that Turkish letters don't use up the
// limit twice.
constexpr std::size_t kButtonMaxLetters = 18;

// A file that can't be opened gives an empty string, not an error. The JSON parser then throws on
// the empty text, which fails the calling test.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Parses the file afresh on each call and returns a copy of its "items" object. A missing "items"
// makes at() throw, so a test can't pass by walking an empty list.
nlohmann::json Items(const char* culture) {
  return nlohmann::json::parse(ReadFile(kFolder / (std::string(culture) + ".json"))).at("items");
}

// Takes the names of the top level only. A set can't show a key written twice, and the parsed JSON
// has already merged such keys, so NoKeyIsWrittenTwice watches the parser instead.
std::set<std::string> Keys(const nlohmann::json& items) {
  std::set<std::string> keys;
  for (const auto& [key, value] : items.items()) keys.insert(key);
  return keys;
}

// Counts the characters of a UTF-8 text by skipping continuation bytes, which have the form
// 10xxxxxx. "hızlı oyun" has 12 bytes, but each "ı" is a lead byte and one continuation byte, so
// the result is 10.
std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Counts matches that don't overlap: six periods hold "..." twice, and four hold it once. The part
// must not be empty, because the search would then find the same place forever.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Goes through the game's own loader instead of the plain JSON parser used by the other tests
// here. The culture name is checked as well, so a store that came up in another language doesn't
// pass.
TEST(LocalizationContent, BothFilesLoadThroughTheStore) {
  for (const char* culture : kCultures) {
    // Must exist before Load to catch what loading logs. It is made anew for each culture, so
    // errors of the first file aren't counted against the second.
    testsupport::LogCapture log;
    game::TextStore store = game::TextStore::Load(culture, game::MakeLocalizationFolderLoader(kFolder));
    EXPECT_TRUE(store.HasTexts()) << culture;
    EXPECT_EQ(store.Culture().Name(), culture);
    EXPECT_TRUE(log.Errors().empty()) << culture << ": " << (log.Errors().empty() ? "" : log.Errors()[0]);
  }
}

// JSON readers keep one of two equal keys silently; the files must not have any.
TEST(LocalizationContent, NoKeyIsWrittenTwice) {
  for (const char* culture : kCultures) {
    // A stack with one set of seen keys for each JSON object that is still open. Equal keys are a
    // fault only within the same object: {"a": {"x": 1}, "x": 2} has no duplicate.
    std::vector<std::set<std::string>> open;
    std::vector<std::string> duplicates;
    const nlohmann::json root =
        nlohmann::json::parse(ReadFile(kFolder / (std::string(culture) + ".json")),
                              [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
                                using E = nlohmann::json::parse_event_t;
                                // The set is pushed before the object's first key arrives and
                                // popped at its end, so the top of the stack belongs to the object
                                // being read.
                                if (event == E::object_start) open.emplace_back();
                                if (event == E::object_end) open.pop_back();
                                // The event is tested first, because only a key event is sure to
                                // have an open object and a string in parsed. insert reports false
                                // in second when the name was already there.
                                if (event == E::key && !open.back().insert(parsed.get<std::string>()).second)
                                  duplicates.push_back(parsed.get<std::string>());
                                // Keeps the parsed element. Returning false would make the parser
                                // drop it, and the check for "items" below would then fail.
                                return true;
                              });
    EXPECT_TRUE(root.contains("items")) << culture;
    // The message is built only when the check fails, so front() isn't called on an empty list.
    EXPECT_TRUE(duplicates.empty()) << culture << " repeats " << duplicates.front();
  }
}

// Compares in both directions, since one pass would miss keys that only the other file has. Each
// missing key is reported by name, which a plain comparison of the two sets would not do as
// clearly.
TEST(LocalizationContent, BothLanguagesHaveTheSameKeys) {
  std::set<std::string> turkish = Keys(Items("tr-TR"));
  std::set<std::string> english = Keys(Items("en-US"));
  for (const std::string& key : turkish) EXPECT_TRUE(english.count(key)) << key << " is only in tr-TR";
  for (const std::string& key : english) EXPECT_TRUE(turkish.count(key)) << key << " is only in en-US";
}

// Looks in each file on its own, so a key that both languages lack is found too. The comparison of
// the two files would let that pass.
TEST(LocalizationContent, EveryKeyOfCodeAndScenesHasAText) {
  for (const char* culture : kCultures) {
    std::set<std::string> keys = Keys(Items(culture));
    // Walks pointers to the two lists, which avoids copying them into the braces.
    for (const auto* list : {&kCodeKeys, &kSceneKeys}) {
      for (const std::string& key : *list) EXPECT_TRUE(keys.count(key)) << culture << " lacks " << key;
    }
  }
}

TEST(LocalizationContent, TextsAreCleanAndPlaceholdersWhereCodeExpectsThem) {
  for (const char* culture : kCultures) {
    const nlohmann::json items = Items(culture);
    for (const auto& [key, value] : items.items()) {
      // Stops the whole test at a value that isn't a string, because get<std::string>() would
      // throw on it.
      ASSERT_TRUE(value.is_string()) << culture << " " << key;
      const std::string text = value.get<std::string>();
      // Object names carry keys between underscores.
      EXPECT_EQ(key.find('_'), std::string::npos) << culture << " " << key;
      EXPECT_FALSE(text.empty()) << culture << " " << key;
      // EXPECT only records the failure and goes on, and front() and back() below must not be
      // called on an empty string.
      if (text.empty()) continue;
      EXPECT_NE(text.front(), ' ') << culture << " " << key;
      EXPECT_NE(text.back(), ' ') << culture << " " << key;
      // Line breaks and tabs are refused anywhere in the text, while spaces are refused only at
      // its two ends.
      EXPECT_EQ(text.find_first_of("\t\n\r"), std::string::npos) << culture << " " << key;
      EXPECT_EQ(text.find('{'), std::string::npos) << culture << " " << key;
      // These are the three UTF-8 bytes of the single ellipsis character. It looks like "..." on
      // screen, but a search for three periods doesn't find it, so the replacement would not
      // happen.
      EXPECT_EQ(text.find("\xE2\x80\xA6"), std::string::npos)
          << culture << " " << key << " has an ellipsis sign";
      // Code replaces every "..." by a number (or a play's name) in these texts only.
      bool takesNumber = key == "watchAndWin" || key == "continueWith" || key == "insurancePays" ||
                         key == "surrendered" || key == "hintBest" || key == "hintPercent" ||
                         key == "rulesDecks" || key == "rulesReshuffle" || key == "rulesBlackjack" ||
                         key == "rulesSplit21" || key == "rulesSurrender" || key == "rewardIn" ||
                         key == "coachWorth" || key == "coachAnyway" || key == "coachTakeInsurance" ||
                         key == "coachDeclineInsurance";
      // Works both ways: a listed key must have exactly one placeholder, and any other text none,
      // since its dots would stay on screen. A new text with a placeholder has to be added to the
      // condition above.
      EXPECT_EQ(Count(text, "..."), takesNumber ? 1u : 0u) << culture << " " << key << ": " << text;
    }
  }
}

TEST(LocalizationContent, ButtonLabelsAreShort) {
  for (const char* culture : kCultures) {
    nlohmann::json items = Items(culture);
    for (const std::string& key : kButtonKeys) {
      // Stops with the culture and the key in the message, where at() below would only throw.
      ASSERT_TRUE(items.contains(key)) << culture << " " << key;
      std::string text = items.at(key).get<std::string>();
      // A label of exactly 18 code points still passes. This limits the number of letters, not the
      // drawn width, which also depends on the font.
      EXPECT_LE(CodePoints(text), kButtonMaxLetters) << culture << " " << key << ": " << text;
    }
  }
}

// A text copied over from the other language is a translation left undone.
TEST(LocalizationContent, TurkishTextsAreTranslated) {
  // Words that are rightly the same in both languages. Add a key here when its Turkish text is
  // meant to equal the English one.
  const std::set<std::string> sameInBoth = {"blackjack"};
  nlohmann::json turkish = Items("tr-TR");
  nlohmann::json english = Items("en-US");
  for (const auto& [key, value] : turkish.items()) {
    // A key that English lacks is passed over, as BothLanguagesHaveTheSameKeys already reports it
    // and at() would throw below.
    if (sameInBoth.count(key) || !english.contains(key)) continue;
    // A letter key is the same key on either keyboard.
    if (key.rfind("keyHint", 0) == 0 && CodePoints(value.get<std::string>()) <= 2) continue;
    // Compares the exact text, so a difference in case alone counts as translated.
    EXPECT_NE(value, english.at(key)) << key;
  }
}

}  // namespace
