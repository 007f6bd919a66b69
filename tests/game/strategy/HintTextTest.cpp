// The hint as written for the player, in both languages, and the worker
// that works it out off the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/localization/LocalizationManager.h"
#include "game/strategy/HintText.h"

namespace {

using namespace game::strategy;
using game::LocalizationManager;

class HintTextTest : public testing::Test {
 protected:
  void Use(platform::SystemLanguage language, const char* culture) {
    // Serves the texts from memory, so the tests need no asset files. The "..." in a text marks
    // where the play's name or the number goes, which lets Turkish put the percent sign in front
    // and English behind.
    LocalizationManager::SetTextLoader([](std::string_view path) -> std::optional<std::string> {
      if (path == "Localization/tr-TR")
        return R"({"items": {"hintBest": "En iyi oyun: ...", "hintPercent": "%...", "stand": "Dur",
                   "hit": "Kart Çek", "double": "İkiye Katla", "split": "Böl", "surrender": "Teslim Ol",
                   "insurance": "Sigorta", "hintNoInsurance": "Sigortasız", "hintNone": "İpucu yok",
                   "missingTextString": "?"}})";
      if (path == "Localization/en-US")
        return R"({"items": {"hintBest": "Best play: ...", "hintPercent": "... %", "stand": "Stand",
                   "hit": "Hit", "double": "Double", "split": "Split", "surrender": "Surrender",
                   "insurance": "Insurance", "hintNoInsurance": "No insurance", "hintNone": "No hint",
                   "missingTextString": "?"}})";
      return std::nullopt;
    });
    // The language is held by static calls, not by the fixture, so it carries over between tests;
    // each test calls Use before it formats anything.
    LocalizationManager::SetLanguageOverride(language);
    LocalizationManager::LoadLocalizedText(culture);
  }
};

// Double and Surrender stay at their defaults and so are missing from the text. Split is marked as
// not exact, which is what brings out the ≈ sign.
HintResult Valued() {
  HintResult r;
  r.evaluation.verdict = Verdict::Valued;
  r.evaluation.best = Play::Hit;
  r.evaluation.plays[std::size_t(Play::Stand)] = {true, -0.54, true};
  r.evaluation.plays[std::size_t(Play::Hit)] = {true, -0.1234, true};
  r.evaluation.plays[std::size_t(Play::Split)] = {true, 0.0004, false};
  return r;
}

TEST_F(HintTextTest, BestPlayThenEveryOfferedPlayInPercent) {
  Use(platform::SystemLanguage::English, "en-US");
  const auto& culture = LocalizationManager::CurrentCulture();
  // Plays come in a fixed order, not by value: Split is worth the most here yet stands last.
  // No-break spaces hold a name and its figure together, so a line can wrap only at the plain
  // spaces between plays. Split's 0.0004 is 0.04 %, shown as 0.0.
  EXPECT_EQ(HintText(Valued(), culture),
            "<b>Best play: Hit</b>\nStand\u00A0\u221254.0\u00A0%   Hit\u00A0\u221212.3\u00A0%   "
            "Split\u00A0\u22480.0\u00A0%");
  Use(platform::SystemLanguage::Turkish, "tr-TR");
  // Turkish takes a decimal comma, and the minus goes before the percent sign, not between it and
  // the digits.
  EXPECT_EQ(
      HintText(Valued(), LocalizationManager::CurrentCulture()),
      "<b>En iyi oyun: Kart Çek</b>\nDur\u00A0\u2212%54,0   Kart Çek\u00A0\u2212%12,3   Böl\u00A0\u2248%0,0");
}

TEST_F(HintTextTest, FivePlaysTakeTwoLines) {
  Use(platform::SystemLanguage::English, "en-US");
  HintResult r = Valued();
  // Set after Split but printed before it, since the text follows the order of the plays. With
  // five plays a line break replaces the spaces after the third; the three plays above fit on one
  // line.
  r.evaluation.plays[std::size_t(Play::Double)] = {true, -0.25, true};
  r.evaluation.plays[std::size_t(Play::Surrender)] = {true, -0.5, true};
  EXPECT_EQ(HintText(r, LocalizationManager::CurrentCulture()),
            "<b>Best play: Hit</b>\nStand\u00A0\u221254.0\u00A0%   Hit\u00A0\u221212.3\u00A0%   "
            "Double\u00A0\u221225.0\u00A0%\nSplit\u00A0\u22480.0\u00A0%   Surrender\u00A0\u221250.0\u00A0%");
}

TEST_F(HintTextTest, InsuranceAndNothingToValue) {
  Use(platform::SystemLanguage::English, "en-US");
  const auto& culture = LocalizationManager::CurrentCulture();
  HintResult insurance;
  // This flag selects the insurance wording; the evaluation is left at its defaults.
  insurance.insurance = true;
  // A negative value turns the advice into "No insurance", while the line below still shows what
  // taking it would cost: −0.0741 becomes −7.4 %.
  insurance.insuranceValue = {true, -0.0741};
  EXPECT_EQ(HintText(insurance, culture), "<b>Best play: No insurance</b>\nInsurance\u00A0\u22127.4\u00A0%");
  insurance.insuranceValue = {true, 0.05};
  EXPECT_EQ(HintText(insurance, culture), "<b>Best play: Insurance</b>\nInsurance\u00A0+5.0\u00A0%");
  HintResult none;
  none.evaluation.verdict = Verdict::NoDecision;
  EXPECT_EQ(HintText(none, culture), "No hint");
}

TEST(HintWorkerTest, AnswersOffTheCallingThreadWithTheLatestRequest) {
  HintWorker worker;
  EXPECT_FALSE(worker.Take().has_value());
  Composition shoe = FullShoe(6);
  // The composition holds unseen cards only, so the player's 10 and 6 and the dealer's 10 come out
  // before the request is built.
  for (int r : {10, 6, 10}) shoe.Remove(r);
  HintRequest request;
  request.id = 7;
  request.situation = FirstDecision({10, 6}, 10, shoe, TableRules());
  worker.Submit(request);
  std::optional<HintResult> result;
  // Take returns at once, with or without a result, so the test polls. The 2000 tries with 1 ms
  // sleeps allow at least two seconds and keep a stuck worker from hanging the run.
  for (int i = 0; i < 2000 && !result; ++i) {
    result = worker.Take();
    if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(result.has_value());
  // The id comes back unchanged, which lets a caller tell which request a result answers.
  EXPECT_EQ(result->id, 7u);
  EXPECT_EQ(result->evaluation.best, Play::Surrender);
  EXPECT_FALSE(worker.Take().has_value()) << "a result is handed over once";
}

}  // namespace
