// Insurance after an ace up card: its cost, its payment against a dealer
// blackjack, and a balance that cannot cover it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TableDriver.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

TEST(TableInsuranceTest, AnswersAgainstTheHoleCard) {
  struct Case {
    const char* name;
    std::vector<std::string_view> shoe;
    bool take;
    double afterAnswer;  // balance change a second after the answer, from before the bet
    GameState state;     // right after the answer
  } cases[] = {
      // Taken against a blackjack: 50 paid, 150 back; the bet of 100 is lost.
      {"taken, dealer blackjack", {"10S", "AH", "9D", "KC"}, true, -100 - 50 + 150, GameState::End},
      {"declined, dealer blackjack", {"10S", "AH", "9D", "KC"}, false, -100, GameState::End},
      // Taken against a five in the hole: the 50 is gone and the hand goes on.
      {"taken, no blackjack", {"10S", "AH", "9D", "5C"}, true, -100 - 50, GameState::FirstDeal},
      // A player blackjack is still asked, and paid 3 to 2 against a ten-less hole card.
      {"declined, player blackjack", {"AS", "AH", "KD", "9C"}, false, -100 + 250, GameState::End},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t;
    const double start = t.profile->chips;
    t.PlaceBet(100);
    t.StackShoe(c.shoe);
    t.gpc->StartGame();
    ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
    EXPECT_EQ(t.CanvasState(), "InsuranceCome");
    EXPECT_TRUE(t.gpc->insuranceYesButton->gameObject()->activeSelf());
    t.TapButton((c.take ? t.gpc->insuranceYesButton : t.gpc->insuranceNoButton).get());
    EXPECT_EQ(t.gpc->_gameState, c.state);
    // Paid once, however long the table stays in the round.
    t.Seconds(1.0f);
    EXPECT_DOUBLE_EQ(t.profile->chips, start + c.afterAnswer);
  }
}

TEST(TableInsuranceTest, NotOfferedWhenHalfTheBetIsNotFree) {
  TableDriver t([](game::UltimateController& p) { p.chips = 130; });
  t.PlaceBet(100);  // 30 left, insurance would cost 50
  t.StackShoe({"10S", "AH", "9D", "KC"});
  t.gpc->StartGame();
  ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
  EXPECT_FALSE(t.gpc->insuranceYesButton->gameObject()->activeSelf());
  EXPECT_TRUE(t.gpc->insuranceNoButton->gameObject()->activeInHierarchy());
  t.gpc->InsuranceYes();
  EXPECT_EQ(t.gpc->_gameState, GameState::Insurance) << "yes is refused";
  EXPECT_DOUBLE_EQ(t.profile->chips, 30);
  t.TapButton(t.gpc->insuranceNoButton.get());
  EXPECT_EQ(t.gpc->_gameState, GameState::End);
  EXPECT_GE(t.profile->chips, 0);
}

// The dealer's ace alone is soft: its label reads both values while the
// question is open and through the player's turn, until the hole card turns.
TEST(TableInsuranceTest, AnAceUpReadsOneOrEleven) {
  TableDriver t;
  t.PlaceBet(100);
  t.StackShoe({"10S", "AH", "9D", "7C"});
  t.gpc->StartGame();
  ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
  t.Frames(2);
  EXPECT_EQ(t.gpc->scoreDealerValue->text, "1/11");
  t.TapButton(t.gpc->insuranceNoButton.get());
  t.Seconds(1.0f);
  ASSERT_EQ(t.gpc->_gameState, GameState::FirstDeal);
  EXPECT_EQ(t.gpc->scoreDealerValue->text, "1/11");
}

}  // namespace
