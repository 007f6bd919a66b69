// Pictures of hands played through the real table, to look at: written only
// when BLACKJACK_TABLE_SHOT names a folder. BLACKJACK_TABLE_SHOT_LANG=tr
// draws them in Turkish.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "content/TableDriver.h"
#include "content/WorldPicture.h"
#include "content/table/TableLayout.h"
#include "engine/headless/Offscreen.h"
#include "game/localization/LocalizationManager.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

// SetUp has already skipped the test when the variable is unset, so the folder read here is not
// null in a test body. It is read again for each picture.
void TableShot(TableDriver& t, const std::string& name) {
  testsupport::WritePicture(t.world, std::getenv("BLACKJACK_TABLE_SHOT"), name);
}

// Only the exact value "tr" counts. Unset, "TR" and "tr-TR" all leave the pictures in English.
bool Turkish() {
  const char* lang = std::getenv("BLACKJACK_TABLE_SHOT_LANG");
  return lang && std::string(lang) == "tr";
}

class TablePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, but GoogleTest still calls TearDown.
    if (!std::getenv("BLACKJACK_TABLE_SHOT")) GTEST_SKIP() << "set BLACKJACK_TABLE_SHOT to a folder";
  }
  // The texts of the other tests stay English.
  void TearDown() override {
    // The loaded language is static state of LocalizationManager and outlives the test, so a
    // Turkish run has to put English back here.
    if (Turkish()) game::LocalizationManager::LoadLocalizedText("en-US");
  }
  // A table in the pictures' language, set up further by `setUp`.
  static std::function<void(game::UltimateController&)> In(
      std::function<void(game::UltimateController&)> setUp = {}) {
    // The lambda runs after In has returned, so it holds its own copy of `setUp`. The test before
    // the call matters because calling an empty std::function throws.
    return [setUp](game::UltimateController& p) {
      game::LocalizationManager::LoadLocalizedText(Turkish() ? "tr-TR" : "en-US");
      if (setUp) setUp(p);
    };
  }
  // A stake of 100 made of a rack chip, dealt from a stacked shoe.
  static void Deal(TableDriver& t, const std::vector<std::string_view>& shoe) {
    // The shoe is stacked before the deal button is tapped because the cards are drawn in the
    // listed order: player, dealer, player, dealer, then whatever is drawn afterwards.
    t.TapRackChip(2);
    t.StackShoe(shoe);
    t.TapButton(t.gpc->dealButton.get());
  }
};

TEST_F(TablePicturesTest, HandsInProgress) {
  {
    TableDriver t(In());
    t.TapRackChip(2);
    t.TapRackChip(1);
    // The player's 9 and 2 make 11 and the hit brings a king for 21. The dealer's 6 and 10 make
    // 16, and the 8 takes that to 24, a bust.
    t.StackShoe({"9S", "6H", "2D", "10C", "KH", "8S"});
    t.TapButton(t.gpc->dealButton.get());
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Seconds(0.3f);
    t.gpc->Hit();
    t.Seconds(1.2f);
    TableShot(t, "hand-hit");
    t.gpc->Stand();
    t.Seconds(2.6f);
    TableShot(t, "hand-settled");
    ASSERT_TRUE(t.RunUntilBetting(6.0f));
    t.Seconds(1.0f);
    TableShot(t, "betting-again");
  }
  {
    TableDriver t(In());
    // Two eights to split against the dealer's 16. The 3 goes to the left hand and the king to the
    // right, so the left doubles on 11 and the 9 makes it 20, while the right stands on 18.
    Deal(t, {"8S", "6H", "8D", "10C", "3S", "KH", "9D"});
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Seconds(0.3f);
    t.gpc->Split();
    t.Seconds(1.2f);
    TableShot(t, "split-left");
    t.gpc->Double();
    t.Seconds(2.0f);
    TableShot(t, "split-right");
    t.gpc->Stand();
    t.Seconds(3.0f);
    TableShot(t, "split-settled");
  }
  {
    // A split with a double on each hand: 8 3 K (21) and 8 2 9 (19) against a dealer bust.
    TableDriver t(In());
    Deal(t, {"8S", "6H", "8D", "10C", "3S", "2H", "KH", "9D", "KD"});
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Seconds(0.3f);
    t.gpc->Split();
    t.Seconds(1.2f);
    t.gpc->Double();
    t.Seconds(2.2f);
    TableShot(t, "split-double-right");
    t.gpc->Double();
    t.Seconds(1.2f);
    TableShot(t, "split-double-dealer");
    ASSERT_TRUE(t.RunUntilState(GameState::Split, 6.0f));
    t.Seconds(0.5f);
    TableShot(t, "split-double-left-paid");
    t.Seconds(1.5f);
    TableShot(t, "split-double-settled");
  }
  {
    TableDriver t(In());
    // The dealer's ace as first card brings the insurance question. The table is dropped with the
    // question still open, so the king under it is not turned.
    Deal(t, {"10S", "AH", "9D", "KC"});
    ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
    t.Seconds(0.6f);
    TableShot(t, "insurance");
  }
  {
    // A doubled main hand while the dealer plays.
    TableDriver t(In());
    // 6 and 5 make 11, and the one card of the double is the king, for 21. The dealer holds 7 and
    // 10.
    Deal(t, {"6S", "7H", "5D", "10C", "KH", "4S"});
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Seconds(0.3f);
    t.gpc->Double();
    t.Seconds(2.4f);
    TableShot(t, "doubled");
  }
}

// Each way a round can end, a moment after it is settled.
TEST_F(TablePicturesTest, Outcomes) {
  // What the player does between the deal and the settlement. None is for a hand that settles with
  // no answer at all.
  enum class Answer { None, InsureYes, InsureNo, Surrender, Stand };
  // Shoes list player and dealer cards in turn. In "soft-settled" the player's ace and 7 make a
  // soft 18 against 10 and 7, and in "surrender" it is 16 against 15.
  struct Case {
    const char* name;
    std::vector<std::string_view> shoe;
    Answer answer;
  } cases[] = {
      {"dealer-blackjack", {"10S", "AH", "9D", "KC"}, Answer::InsureNo},
      {"insurance-paid", {"10S", "AH", "9D", "KC"}, Answer::InsureYes},
      {"surrender", {"10S", "6H", "6D", "9C"}, Answer::Surrender},
      {"push-blackjacks", {"AS", "AH", "KD", "KC"}, Answer::InsureNo},
      {"soft-settled", {"AS", "10H", "7D", "7C"}, Answer::Stand},
      {"blackjack", {"AS", "6H", "KD", "10C"}, Answer::None},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t(In());
    Deal(t, c.shoe);
    switch (c.answer) {
      case Answer::InsureYes:
      case Answer::InsureNo:
        ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
        t.Seconds(0.5f);
        t.TapButton(
            (c.answer == Answer::InsureYes ? t.gpc->insuranceYesButton : t.gpc->insuranceNoButton).get());
        break;
      case Answer::Surrender:
      case Answer::Stand:
        ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
        t.Seconds(0.3f);
        t.TapButton((c.answer == Answer::Surrender ? t.gpc->surrenderButton : t.gpc->standButton).get());
        break;
      case Answer::None:
        break;
    }
    // Each case builds its own TableDriver, so the count starts anew and one settled round is this
    // case's round.
    ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 10.0f));
    t.Seconds(0.6f);
    TableShot(t, c.name);
  }
}

TEST_F(TablePicturesTest, SideBetWin) {
  // A single deck offers no side bet, and it holds only one eight of spades, while the shoe below
  // gives the player two of them. Six decks allow both.
  TableDriver t(In([](game::UltimateController& p) { p.deckCount = 6; }));
  t.DragRackChip(1, content::table::kSideBetPos);
  t.Seconds(0.3f);
  TableShot(t, "side-bet-placed");
  Deal(t, {"8S", "9H", "8S", "7C"});
  ASSERT_TRUE(t.RunUntil([&] { return t.CanvasState() == "WinSide"; }, 6.0f));
  t.Seconds(0.5f);
  TableShot(t, "side-bet-win");
}

// The interface's popups and banners, each at a moment it stands still.
TEST_F(TablePicturesTest, PopupsAndBanners) {
  {
    TableDriver t(In());
    TableShot(t, "betting");
  }
  {
    TableDriver t(In());
    t.PlaceBet(100);
    // 10 and 6 make 16, and the king from the hit takes the hand to 26.
    t.StackShoe({"10S", "6H", "6D", "10C", "KH"});
    t.gpc->StartGame();
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Seconds(0.3f);
    t.gpc->Hit();
    t.Seconds(1.6f);
    TableShot(t, "busted");
  }
  {
    TableDriver t(In());
    // The state is played straight on the animator, so the banner shows without dealing half a
    // shoe first.
    t.gpc->shuffle->GetComponent<engine::Animator>()->Play("Shuffle");
    t.Seconds(1.0f);
    TableShot(t, "shuffle");
  }
  {
    TableDriver t(In());
    t.gpc->LevelUp();
    t.Seconds(0.8f);
    TableShot(t, "level-up");
  }
  {
    // The balance is emptied during set-up, so the popup appears without a hand being lost.
    TableDriver t(In([](game::UltimateController& p) { p.chips = 0; }));
    t.Seconds(0.8f);
    TableShot(t, "out-of-chips");
  }
  {
    TableDriver t(In());
    t.TapButton(t.world.FindObject("RulesButton")->GetComponent<engine::Button>());
    t.Seconds(0.8f);
    TableShot(t, "rules-card");
  }
}

}  // namespace
namespace {
// The reopened unnamed namespace is the same one within this source file, so the fixture above is
// still in reach. Player 19 stands against 16, and the king takes the dealer to 26, so the chips
// fly for a win.
TEST_F(TablePicturesTest, ChipsInFlight) {
  TableDriver t(In());
  Deal(t, {"10S", "6H", "9D", "10C", "KH"});
  ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
  t.Seconds(0.3f);
  t.TapButton(t.gpc->standButton.get());
  ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 10.0f));
  // Six pictures a tenth of a second apart: flight-0 is taken 0.1 s after the settlement and
  // flight-5 at 0.6 s.
  for (int i = 0; i < 6; ++i) {
    t.Seconds(0.1f);
    TableShot(t, "flight-" + std::to_string(i));
  }
}
}  // namespace
