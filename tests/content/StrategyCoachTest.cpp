// The strategy coach on the real table: with the coach on, a play that gives
// up more than the threshold is asked about first (by tap or key), played
// only when confirmed and taken back by the back key; the session panel
// counts the hands and decisions, and its totals file outlives the run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "content/TableDriver.h"
#include "content/WorldPicture.h"
#include "content/localization/LocalizationFiles.h"
#include "engine/headless/Offscreen.h"
#include "game/LogCapture.h"
#include "game/localization/LocalizationManager.h"
#include "game/strategy/CoachFile.h"
#include "game/table/StrategyCoach.h"
#include "game/table/StrategyHint.h"

namespace {

using game::GameState;
using game::StrategyCoach;
using tabletest::TableDriver;
using namespace game::strategy;

StrategyCoach* Coach(TableDriver& t) { return t.world.FindObjectOfType<StrategyCoach>(); }

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
bool Asking(TableDriver& t) { return Shown(Coach(t)->question->Find("Root")); }

engine::Button* PauseButton(TableDriver& t, const std::string& path) {
  engine::GameObject* o = t.gpc->pauseMenu->Find(path);
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

// The options panel's coach switch and the other way out of the panel, by taps.
void TapCoachSwitch(TableDriver& t) {
  t.PressKey(engine::Key::Escape);
  t.Seconds(0.8f);
  t.TapButton(PauseButton(t, "Body/Panel/Row_coach/Switch_coach"));
  t.TapButton(PauseButton(t, "Body/ResumeButton"));
  t.Seconds(0.5f);
}

// Frames go on while the coach's worker values the open decision (wall
// clock as the bound, since the worker runs on it).
bool WaitForValues(TableDriver& t) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!Coach(t)->ValuesNow() && std::chrono::steady_clock::now() < until) {
    t.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return Coach(t)->ValuesNow() != nullptr;
}

// 20 against a dealer's 6, the player to act, the values known; a ten next, then the dealer's.
void TwentyAgainstSix(TableDriver& t, std::vector<std::string_view> after = {"10H", "10D"}) {
  std::vector<std::string_view> shoe = {"10S", "6H", "KD", "7C"};
  shoe.insert(shoe.end(), after.begin(), after.end());
  t.PlaceBet(100);
  t.StackShoe(shoe);
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Seconds(0.6f);  // the action buttons finish coming in
  ASSERT_TRUE(WaitForValues(t));
}

bool Hit(TableDriver& t) { return bool(t.gpc->playerCards[2]); }

TEST(StrategyCoachTest, ABadPlayIsAskedAboutPlayedWhenConfirmedAndTakenBackByBack) {
  TableDriver t;
  TapCoachSwitch(t);
  ASSERT_TRUE(Coach(t)->settings().on);
  TwentyAgainstSix(t);

  t.PressKey(engine::Key::H);
  t.Seconds(0.5f);
  ASSERT_TRUE(Asking(t));
  const std::string text = Coach(t)->questionText->text;
  EXPECT_EQ(text.rfind("Stand is worth\u00A0+\u2060", 0), 0u) << text;
  EXPECT_NE(text.find(", Hit\u00A0\u2212\u2060"), std::string::npos) << text;
  EXPECT_NE(text.find("play Hit anyway?"), std::string::npos) << text;
  EXPECT_FALSE(Hit(t)) << "nothing is played while the table asks";
  EXPECT_EQ(Coach(t)->questionText->text,
            game::CoachQuestionText(*Coach(t)->ValuesNow(), Play::Hit,
                                    game::LocalizationManager::CurrentCulture()));

  // The back key takes it back: the hand waits as it was, and the options panel stays shut.
  t.PressKey(engine::Key::Escape);
  t.Seconds(0.5f);
  EXPECT_FALSE(Asking(t));
  EXPECT_FALSE(t.gpc->_paused);
  EXPECT_FALSE(Hit(t));
  EXPECT_EQ(t.gpc->_gameState, GameState::FirstDeal);

  // A tap asks again; the question's play button plays it.
  t.TapButton(t.gpc->hitButton.get());
  t.Seconds(0.5f);
  ASSERT_TRUE(Asking(t));
  t.TapButton(Coach(t)->question->Find("Root/Panel/PlayButton")->GetComponent<engine::Button>());
  t.Seconds(0.2f);
  EXPECT_FALSE(Asking(t));
  EXPECT_TRUE(Hit(t));
  EXPECT_TRUE(t.RunUntilBetting(12.0f));
}

TEST(StrategyCoachTest, OnlyPlaysBeyondTheThresholdAskAndOnlyWithTheCoachOn) {
  struct Case {
    bool coachOn;
    engine::Key key;
    bool asks;
  } cases[] = {
      {true, engine::Key::S, false},  // the best play
      {true, engine::Key::D, true},   // a double on 20
      {false, engine::Key::H, false},
      {false, engine::Key::D, false},
  };
  for (const Case& c : cases) {
    TableDriver t;
    if (c.coachOn) TapCoachSwitch(t);
    TwentyAgainstSix(t);
    const int hits =
        t.gpc->hitButton->clickCount() + t.gpc->standButton->clickCount() + t.gpc->doubleButton->clickCount();
    t.PressKey(c.key);
    t.Seconds(0.5f);
    EXPECT_EQ(Asking(t), c.asks) << int(c.key) << " coach " << c.coachOn;
    EXPECT_EQ(
        t.gpc->hitButton->clickCount() + t.gpc->standButton->clickCount() + t.gpc->doubleButton->clickCount(),
        hits + 1);
    // Played at once, or still waiting: the dealer's turn begins only after a play.
    EXPECT_EQ(t.gpc->_gameState == GameState::FirstDeal, c.asks) << int(c.key);
  }
}

TEST(StrategyCoachTest, TakingInsuranceFromAFullShoeIsAskedAboutAndDecliningIsNot) {
  TableDriver t;
  TapCoachSwitch(t);
  t.PlaceBet(100);
  t.StackShoe({"10S", "AH", "9D", "7C"});
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
  t.Seconds(0.6f);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!Coach(t)->InsuranceNow() && std::chrono::steady_clock::now() < until) {
    t.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(Coach(t)->InsuranceNow(), nullptr);
  const double chips = t.profile->chips;
  t.PressKey(engine::Key::Y);
  t.Seconds(0.5f);
  ASSERT_TRUE(Asking(t)) << "the same Y is not the question's answer";
  const std::string text = Coach(t)->questionText->text;
  EXPECT_EQ(text.rfind("Insurance is worth \u2212\u2060", 0), 0u) << text;
  EXPECT_EQ(text, game::CoachInsuranceText(*Coach(t)->InsuranceNow(), true,
                                           game::LocalizationManager::CurrentCulture()));
  EXPECT_EQ(t.profile->chips, chips);
  t.PressKey(
      engine::Key::N);  // taken back, and only that: the insurance panel's N waits for a press of its own
  t.Seconds(0.3f);
  EXPECT_FALSE(Asking(t));
  EXPECT_EQ(t.gpc->_gameState, GameState::Insurance);
  t.PressKey(engine::Key::N);  // declined: the better answer, not asked about
  t.Seconds(0.3f);
  EXPECT_FALSE(Asking(t));
  EXPECT_EQ(t.profile->chips, chips);
  EXPECT_TRUE(t.RunUntilPlayerActs(4.0f));
  EXPECT_NE(t.gpc->_gameState, GameState::Insurance);
}

TEST(StrategyCoachTest, TheHintStillAnswersShiftHWithTheCoachOn) {
  TableDriver t;
  TapCoachSwitch(t);
  TwentyAgainstSix(t);
  auto* hint = t.world.FindObjectOfType<game::StrategyHint>();
  t.world.input.KeyPress(engine::Key::Shift);
  t.Frames(1);
  t.PressKey(engine::Key::H);
  t.world.input.KeyRelease(engine::Key::Shift);
  t.Frames(2);
  EXPECT_TRUE(Shown(hint->panel.get()));
  EXPECT_FALSE(Asking(t));
  EXPECT_FALSE(Hit(t));
}

// Three hands: 20 stood against 6 (the dealer busts: +100), 20 hit against
// 6 (busts: −100, a bad play), and a hand decided before its values were
// known (16 against 10 stood at once: not counted).
void PlayThreeHands(TableDriver& t, double* givenUp) {
  TwentyAgainstSix(t, {"10H", "10D"});
  t.PressKey(engine::Key::S);
  ASSERT_TRUE(t.RunUntilBetting(12.0f));

  t.profile->bet = 0;  // the table placed the last bet again; the next is placed by hand
  TwentyAgainstSix(t, {"5H", "10D"});
  const Evaluation values = *Coach(t)->ValuesNow();
  *givenUp = (values[Play::Stand].value - values[Play::Hit].value) * 100;
  t.PressKey(engine::Key::H);
  t.Seconds(0.5f);
  if (Asking(t)) t.PressKey(engine::Key::Y);  // the coach asks, the player means it
  ASSERT_TRUE(t.RunUntilBetting(12.0f));
}

TEST(StrategyCoachTest, TheSessionPanelCountsHandsAndDecisionsAndItsTotalsOutliveTheRun) {
  testing_support::TempDir folder;
  double givenUp = 0;
  {
    TableDriver t({}, folder.path());
    PlayThreeHands(t, &givenUp);
    t.PressKey(engine::Key::Escape);
    t.Seconds(0.8f);
    t.TapButton(PauseButton(t, "Body/SessionButton"));
    t.Seconds(0.6f);
    StrategyCoach& c = *Coach(t);
    ASSERT_TRUE(Shown(c.sessionPanel->Find("Root/Panel")));
    EXPECT_EQ(c.sessionValues[0]->text, "2");
    EXPECT_EQ(c.sessionValues[1]->text, "0");
    EXPECT_EQ(c.sessionValues[2]->text, "100");
    EXPECT_EQ(c.sessionValues[3]->text, "50.0\u00A0%");
    EXPECT_EQ(c.sessionNotes[3]->text, "1 / 2");
    std::ostringstream chips;
    chips << std::llround(givenUp);
    EXPECT_EQ(c.sessionValues[4]->text, chips.str());
    EXPECT_GT(givenUp, 100) << "hitting 20 against 6 gives up more than the bet";
    EXPECT_EQ(c.totalValues[0]->text, "2") << "a new profile's totals are this session's";
    // Back closes the session panel first, then the options panel.
    t.PressKey(engine::Key::Escape);
    t.Seconds(0.5f);
    EXPECT_FALSE(Shown(c.sessionPanel->Find("Root")));
    EXPECT_TRUE(t.gpc->_paused);
    // The coach on, asking above 5 %: remembered too.
    t.TapButton(PauseButton(t, "Body/Panel/Row_coach/Switch_coach"));
    t.TapButton(PauseButton(t, "Body/Panel/Row_coach/Threshold"));
    EXPECT_EQ(c.switches[0].threshold->text, "5\u00A0%");
  }
  {
    // A new run over the same folder: the session starts again, the totals go on.
    TableDriver t({}, folder.path());
    EXPECT_EQ(Coach(t)->totals().hands, 2);
    EXPECT_EQ(Coach(t)->totals().decisions, 2);
    EXPECT_EQ(Coach(t)->totals().bestPlays, 1);
    EXPECT_NEAR(Coach(t)->totals().givenUp, givenUp, 1e-6);
    EXPECT_EQ(t.profile->coachSession.hands, 0);
    EXPECT_TRUE(Coach(t)->settings().on);
    EXPECT_EQ(Coach(t)->settings().threshold, 5);
    EXPECT_EQ(Coach(t)->switches[1].threshold->text, "5\u00A0%") << "the themed tables' panel shows it too";
  }
}

TEST(StrategyCoachTest, ADecisionMadeBeforeItsValuesAreKnownCountsNeitherWay) {
  TableDriver t;
  t.PlaceBet(100);
  t.StackShoe({"10S", "6H", "KD", "7C", "10H", "10D"});
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  // The hand's decision opens this frame; the stand comes before any worker could answer.
  ASSERT_EQ(Coach(t)->ValuesNow(), nullptr);
  Coach(t)->Choose(Play::Stand);
  ASSERT_TRUE(t.RunUntilBetting(12.0f));
  EXPECT_EQ(t.profile->coachSession.hands, 1);
  EXPECT_EQ(t.profile->coachSession.decisions, 0);
}

TEST(StrategyCoachTest, ADamagedTotalsFileIsMovedAsideAndTheTableGoesOnFromNothing) {
  testing_support::TempDir folder;
  {
    std::ofstream out(folder.path() / kCoachFileName);
    out << "{\"totals\": {\"hands\": -4";
  }
  testsupport::LogCapture log;
  TableDriver t({}, folder.path());
  EXPECT_EQ(log.ErrorsWith("coach file"), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "coach.json.damaged"));
  EXPECT_EQ(Coach(t)->totals().hands, 0);
  TwentyAgainstSix(t);
  t.PressKey(engine::Key::S);
  ASSERT_TRUE(t.RunUntilBetting(12.0f));
  EXPECT_EQ(LoadCoachFile(folder.path()).totals.hands, 1) << "a new file is written at the hand's end";
}

}  // namespace

namespace {

// Pictures of the coach to look at, in both languages:
// BLACKJACK_TABLE_SHOT=/tmp/shots content_tests --gtest_filter='StrategyCoachTest.Pictures*'
TEST(StrategyCoachTest, PicturesWhenAsked) {
  const char* folder = std::getenv("BLACKJACK_TABLE_SHOT");
  if (!folder) GTEST_SKIP() << "set BLACKJACK_TABLE_SHOT to a folder";
  auto shot = [&](TableDriver& t, const std::string& name) {
    testsupport::WritePicture(t.world, folder, name);
  };
  for (auto [language, culture, suffix] : {std::tuple{platform::SystemLanguage::English, "en-US", "en"},
                                           std::tuple{platform::SystemLanguage::Turkish, "tr-TR", "tr"}}) {
    game::LocalizationManager::SetTextLoader(content::LocalizationTextLoader());
    game::LocalizationManager::SetLanguageOverride(language);
    game::LocalizationManager::LoadLocalizedText(culture);
    TableDriver t;
    TapCoachSwitch(t);
    double givenUp = 0;
    PlayThreeHands(t, &givenUp);
    t.profile->bet = 0;
    TwentyAgainstSix(t);
    t.PressKey(engine::Key::D);
    t.Seconds(0.8f);
    shot(t, std::string("coach-question-") + suffix);
    t.PressKey(engine::Key::Escape);
    t.PressKey(engine::Key::S);
    ASSERT_TRUE(t.RunUntilBetting(12.0f));
    t.PressKey(engine::Key::Escape);
    t.Seconds(0.8f);
    shot(t, std::string("coach-options-") + suffix);
    t.TapButton(PauseButton(t, "Body/SessionButton"));
    t.Seconds(0.8f);
    shot(t, std::string("coach-session-") + suffix);
    t.PressKey(engine::Key::Escape);
    t.PressKey(engine::Key::Escape);
    t.Seconds(0.5f);
    t.profile->bet = 0;
    t.PlaceBet(100);
    t.StackShoe({"10S", "AH", "9D", "7C"});
    t.TapButton(t.gpc->dealButton.get());
    ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
    t.Seconds(0.6f);
    while (!Coach(t)->InsuranceNow()) {
      t.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    t.PressKey(engine::Key::Y);
    t.Seconds(0.8f);
    shot(t, std::string("coach-insurance-") + suffix);
  }
  game::LocalizationManager::SetLanguageOverride(platform::SystemLanguage::English);
  game::LocalizationManager::LoadLocalizedText("en-US");
}

}  // namespace
