// The strategy hint on the real table: shown only while the player has a
// decision, worked out from the cards not yet seen, never playing itself,
// and dropped once the hand moves on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "content/TableDriver.h"
#include "content/WorldPicture.h"
#include "engine/headless/Offscreen.h"
#include "game/localization/LocalizationManager.h"
#include "game/strategy/HintText.h"
#include "game/table/StrategyHint.h"

namespace {

using game::GameState;
using game::StrategyHint;
using tabletest::TableDriver;
using namespace game::strategy;

// Deals known hands on the real table and checks what the hint answers at a decision, and that
// asking leaves the hand alone. A case puts its stake down and stacks the shoe before it starts
// the game, because the deal reads on from the shoe's current position. AskHint presses the button
// and steps frames until the waiting text is replaced; the cases then search that text or compare
// it with an evaluation of their own. The last case checks no advice and only writes pictures.
StrategyHint* Hint(TableDriver& t) { return t.world.FindObjectOfType<StrategyHint>(); }

bool ButtonShown(TableDriver& t) { return Hint(t)->hintButton->gameObject()->activeInHierarchy(); }

// Taps the hint button and waits for the worker's answer: frames go on
// meanwhile, as at the table, with the wall clock as the bound since the
// worker runs on it.
std::string AskHint(TableDriver& t) {
  t.TapButton(Hint(t)->hintButton.get());
  EXPECT_TRUE(Hint(t)->panel->activeInHierarchy());
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The single ellipsis character is the waiting text, so the loop ends at the first other text.
  // If the time runs out the ellipsis itself is returned, and a caller looking for a play in it
  // fails there.
  while (Hint(t)->hintText->text == "\u2026" && std::chrono::steady_clock::now() < until) {
    t.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return Hint(t)->hintText->text;
}

TEST(StrategyHintTest, SixteenAgainstTenShowsSurrenderAndPlaysNothing) {
  TableDriver t;
  EXPECT_FALSE(ButtonShown(t)) << "no hint while betting";
  t.PlaceBet(100);
  // The player gets 10 and 6 against a king, with the 7 face down; the 5 is left for the hit
  // further down.
  t.StackShoe({"10S", "KH", "6D", "7C", "5H"});
  t.gpc->StartGame();
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Frames(2);
  ASSERT_TRUE(ButtonShown(t));
  // Taken before the button is pressed, so the evaluation below works on the same cards as the
  // worker. Six decks hold 312 cards and three are face up, which leaves 309 unseen.
  const auto request = game::HintRequestAt(*t.gpc, *t.profile);
  ASSERT_TRUE(request.has_value());
  // The unseen cards: the rest of the shoe and the face-down seven.
  EXPECT_EQ(request->situation.unseen.Total(), 6 * 52 - 3);
  EXPECT_EQ(request->situation.hand, (std::vector<int>{10, 6}));
  const double chips = t.profile->chips;

  const std::string text = AskHint(t);
  // Evaluated a second time here, so the panel's text can be compared whole and not just searched
  // for a word.
  const Evaluation e = ExpectationEngine().Evaluate(request->situation);
  EXPECT_EQ(e.best, Play::Surrender);
  EXPECT_EQ(text, HintText({1, false, e, {}}, game::LocalizationManager::CurrentCulture()));
  EXPECT_NE(text.find("Surrender"), std::string::npos) << text;
  // Asking changed nothing at the table.
  t.Seconds(1.0f);
  EXPECT_EQ(t.gpc->_gameState, GameState::FirstDeal);
  EXPECT_EQ(t.profile->chips, chips);
  EXPECT_FALSE(t.gpc->playerCards[2]);

  // A hit moves the hand on: the old hint goes.
  t.gpc->Hit();
  // The hit draws the stacked 5, so the hand becomes 10 + 6 + 5 = 21. That is why the second
  // answer has to be to stand.
  t.Frames(2);
  EXPECT_FALSE(Hint(t)->panel->activeInHierarchy());
  EXPECT_FALSE(ButtonShown(t)) << "no hint while the card is on its way";
  ASSERT_TRUE(t.RunUntilState(GameState::TwoPlusDeal, 3.0f));
  t.Frames(2);
  EXPECT_TRUE(ButtonShown(t));
  const std::string after = AskHint(t);
  EXPECT_EQ(after.find("Surrender"), std::string::npos) << "surrender is gone after a hit: " << after;
  EXPECT_NE(after.find("Stand"), std::string::npos) << after;
}

TEST(StrategyHintTest, ShiftHAsksAsTheButtonDoesAndHAloneHits) {
  TableDriver t;
  t.PlaceBet(100);
  t.StackShoe({"10S", "KH", "6D", "7C", "5H"});
  t.gpc->StartGame();
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Seconds(0.6f);  // the buttons finish coming in
  // PressKey lets its key go after one frame, so the two keys are fed by hand. Shift goes down a
  // frame before H and comes up after it, so H is never down alone, which would count as a hit.
  t.world.input.KeyPress(engine::Key::Shift);
  t.Frames(1);
  t.world.input.KeyPress(engine::Key::H);
  t.Frames(1);
  t.world.input.KeyRelease(engine::Key::H);
  t.world.input.KeyRelease(engine::Key::Shift);
  t.Frames(1);
  EXPECT_TRUE(Hint(t)->panel->activeInHierarchy());
  EXPECT_EQ(t.gpc->_gameState, GameState::FirstDeal) << "the hint never plays";
  EXPECT_EQ(t.gpc->hitButton->clickCount(), 0);

  t.PressKey(engine::Key::H);
  t.Frames(2);
  EXPECT_EQ(t.gpc->hitButton->clickCount(), 1) << "H alone is the hit button's key";
}

TEST(StrategyHintTest, InsuranceQuestionGetsItsValue) {
  TableDriver t;
  t.PlaceBet(100);
  // The player holds 19 against an ace. Of the 309 unseen cards 6 * 16 - 1 = 95 count ten, about
  // 31 percent. Insurance at the usual two to one needs more than a third, so the answer is to
  // decline.
  t.StackShoe({"10S", "AH", "9D", "7C"});
  t.gpc->StartGame();
  ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
  t.Frames(2);
  ASSERT_TRUE(ButtonShown(t));
  const std::string text = AskHint(t);
  EXPECT_NE(text.find("No insurance"), std::string::npos) << text;
  t.gpc->InsuranceNo();
  // Answering the question is enough to drop its hint, even though the same hand goes on to a new
  // decision.
  t.Frames(2);
  EXPECT_FALSE(Hint(t)->panel->activeInHierarchy());
}

TEST(StrategyHintTest, SplitHandIsValuedWithoutSplitOrSurrender) {
  TableDriver t;
  t.PlaceBet(100);
  // A pair of eights against a 6. After the split the 3 falls on the first eight and makes 11, a
  // hand to double.
  t.StackShoe({"8S", "6H", "8D", "10C", "3S", "KH"});
  t.gpc->StartGame();
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Frames(2);
  const std::string before = AskHint(t);
  EXPECT_NE(before.find("Best play: Split"), std::string::npos) << before;
  t.gpc->Split();
  t.Frames(2);
  EXPECT_FALSE(Hint(t)->panel->activeInHierarchy());
  // Asked again after the split, because the request describes the hand as it stands at the moment
  // of the call.
  const auto request = game::HintRequestAt(*t.gpc, *t.profile);
  ASSERT_TRUE(request.has_value());
  EXPECT_TRUE(request->situation.splitHand);
  EXPECT_EQ(request->situation.hand, (std::vector<int>{8, 3}));
  const std::string left = AskHint(t);
  EXPECT_NE(left.find("Best play: Double"), std::string::npos) << left;
  EXPECT_EQ(left.find("Split"), std::string::npos) << left;
  EXPECT_EQ(left.find("Surrender"), std::string::npos) << left;
}

}  // namespace

namespace {

// Pictures of the hint to look at, in both languages:
// BLACKJACK_TABLE_SHOT=/tmp/shots content_tests --gtest_filter='StrategyHintTest.Pictures*'
TEST(StrategyHintTest, PicturesWhenAsked) {
  const char* folder = std::getenv("BLACKJACK_TABLE_SHOT");
  if (!folder) GTEST_SKIP() << "set BLACKJACK_TABLE_SHOT to a folder";
  auto shot = [&](TableDriver& t, const std::string& name) {
    testsupport::WritePicture(t.world, folder, name);
  };
  {
    TableDriver first;  // registers the text files for the languages below
  }
  // Three pictures for each language, six in all, named like hint-pair-en. Each one has a block of
  // its own, so one world is shut down before the next is built.
  for (auto [language, suffix] : {std::pair{platform::SystemLanguage::English, "en"},
                                  std::pair{platform::SystemLanguage::Turkish, "tr"}}) {
    game::LocalizationManager::SetLanguageOverride(language);
    // The suffix is a plain character pointer; wrapping it in a string compares the letters and
    // not the addresses.
    game::LocalizationManager::LoadLocalizedText(std::string(suffix) == "tr" ? "tr-TR" : "en-US");
    {
      TableDriver t;
      t.PlaceBet(100);
      t.StackShoe({"10S", "KH", "6D", "7C", "5H"});
      t.gpc->StartGame();
      ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
      t.Seconds(1.0f);
      AskHint(t);
      shot(t, std::string("hint-16-v-10-") + suffix);
    }
    {
      TableDriver t;
      t.PlaceBet(100);
      t.StackShoe({"8S", "6H", "8D", "10C", "3S", "KH"});
      t.gpc->StartGame();
      ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
      t.Seconds(1.0f);
      AskHint(t);
      shot(t, std::string("hint-pair-") + suffix);
    }
    {
      TableDriver t;
      t.PlaceBet(100);
      t.StackShoe({"10S", "AH", "9D", "7C"});
      t.gpc->StartGame();
      ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
      t.Seconds(1.0f);
      AskHint(t);
      shot(t, std::string("hint-insurance-") + suffix);
    }
  }
  // Clears the override, so that cases run later in the same process do not start in Turkish.
  game::LocalizationManager::SetLanguageOverride(std::nullopt);
}

}  // namespace
