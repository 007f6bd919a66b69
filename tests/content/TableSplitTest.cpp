// Split hands on the real table: the two stakes, each hand's outcome and
// payout, doubles on either hand, and what is offered after a split.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/TableDriver.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

enum class SplitAct { Hit, Stand, Double };

// Waits until the player may act on the hand in play, then acts.
void Act1(TableDriver& t, SplitAct act) {
  ASSERT_TRUE(t.RunUntil(
      [&] {
        return (t.gpc->_gameState == GameState::FirstDeal || t.gpc->_gameState == GameState::TwoPlusDeal) &&
               !t.gpc->_autoStand;
      },
      6.0f))
      << "the player never got the hand";
  t.Frames(2);
  switch (act) {
    case SplitAct::Hit:
      t.gpc->Hit();
      break;
    case SplitAct::Stand:
      t.gpc->Stand();
      break;
    case SplitAct::Double:
      t.gpc->Double();
      break;
  }
  t.Frames(1);
}

struct SplitCase {
  const char* name;
  double bet;
  std::vector<std::string_view> shoe;  // player, dealer up, player, hole, left 2nd, right 2nd, then hits/draws
  std::vector<SplitAct> acts;          // after the split: left hand first, then right
  double net;                          // balance change over the round
  float wins, losses, pushes, blackjacks, busts;
  double highestBet;
  const char* lastBanner;  // the right hand's banner, played last
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class TableSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TableSplitTest, EachHandIsSettledOnItsOwnStake) {
  const SplitCase& c = GetParam();
  TableDriver t;
  const double start = t.profile->chips;
  t.PlaceBet(c.bet);
  t.StackShoe(c.shoe);
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Frames(2);
  EXPECT_TRUE(t.gpc->splitButton->interactable);
  t.TapButton(t.gpc->splitButton.get());
  ASSERT_TRUE(t.gpc->_splitted);
  EXPECT_DOUBLE_EQ(t.profile->chips, start - 2 * c.bet);
  EXPECT_DOUBLE_EQ(t.profile->bet, c.bet) << "the round's bet stays as it was";
  t.Frames(2);
  EXPECT_FALSE(t.gpc->surrenderButton->interactable) << "no surrender after a split";
  for (SplitAct act : c.acts) Act1(t, act);

  ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 12.0f)) << "both hands were settled";
  EXPECT_DOUBLE_EQ(t.profile->chips, start + c.net);
  EXPECT_EQ(t.profile->totalWin, c.wins);
  EXPECT_EQ(t.profile->totalLose, c.losses);
  EXPECT_EQ(t.profile->totalPush, c.pushes);
  EXPECT_EQ(t.profile->totalBJ, c.blackjacks);
  EXPECT_EQ(t.profile->totalBust, c.busts);
  EXPECT_DOUBLE_EQ(t.profile->highestBet, c.highestBet);
  EXPECT_EQ(t.CanvasState(), c.lastBanner);
  int doubles = 0, splits = 0;
  for (auto& e : t.ResourceEvents()) {
    if (e.itemId == "SplitDouble") {
      ++doubles;
      EXPECT_EQ(e.amount, float(c.bet)) << "a double on a split hand stakes that hand's bet again";
    }
    splits += e.itemId == "Split";
  }
  EXPECT_EQ(splits, 1);
  EXPECT_EQ(doubles, int(std::count(c.acts.begin(), c.acts.end(), SplitAct::Double)));
  if (c.blackjacks > 0) {
    EXPECT_EQ(t.gpc->bjWinText->text, c.bet == 5 ? "+12.5" : "+25") << "the text shows what was credited";
  }
  ASSERT_TRUE(t.RunUntilBetting(6.0f)) << "the table goes on to the next bet";
}

INSTANTIATE_TEST_SUITE_P(
    Hands, TableSplitTest,
    ::testing::Values(
        // Aces: the left takes a king (a blackjack, stood by itself), the right a five; dealer 17.
        SplitCase{"TwoAces",
                  10,
                  {"AS", "9H", "AD", "8C", "KS", "5C"},
                  {SplitAct::Stand},
                  -20 + 25,
                  1,
                  1,
                  0,
                  1,
                  0,
                  10,
                  "LoseRight"},
        // A split blackjack on 5 pays 12.5, unrounded.
        SplitCase{"BlackjackOnFive",
                  5,
                  {"AS", "9H", "AD", "8C", "KS", "5C"},
                  {SplitAct::Stand},
                  -10 + 12.5,
                  1,
                  1,
                  0,
                  1,
                  0,
                  5,
                  "LoseRight"},
        // King and queen split; 17 pushes the dealer's 17, 19 wins.
        SplitCase{"KingAndQueen",
                  10,
                  {"KS", "9H", "QD", "8C", "7S", "9C"},
                  {SplitAct::Stand, SplitAct::Stand},
                  -20 + 10 + 20,
                  1,
                  0,
                  1,
                  0,
                  0,
                  10,
                  "WinRight"},
        // Both hands bust; the dealer still plays (16 draws a five).
        SplitCase{"BothBust",
                  10,
                  {"8S", "6H", "8D", "10C", "5S", "4H", "KS", "QH", "5D"},
                  {SplitAct::Hit, SplitAct::Hit},
                  -20,
                  0,
                  2,
                  0,
                  0,
                  2,
                  10,
                  "LoseRight"},
        // The left busts; the right stands on 18 and the dealer busts.
        SplitCase{"LeftBustsRightWins",
                  10,
                  {"8S", "6H", "8D", "10C", "5S", "10H", "KS", "9D"},
                  {SplitAct::Hit, SplitAct::Stand},
                  -20 + 20,
                  1,
                  1,
                  0,
                  0,
                  1,
                  10,
                  "WinRight"},
        // Doubling the left (9 + 2 + 10 = 21) of a 50 split: its stake is 100; the dealer busts on 16 + 10.
        SplitCase{"DoubleLeft",
                  50,
                  {"9S", "6H", "9D", "10C", "2S", "8H", "10D", "10S"},
                  {SplitAct::Double, SplitAct::Stand},
                  -150 + 200 + 100,
                  2,
                  0,
                  0,
                  0,
                  0,
                  100,
                  "WinRight"},
        // Doubling the right: 9 + 2 + 9 = 20 on 100 against the dealer's 20; the left's 17 loses.
        SplitCase{"DoubleRight",
                  50,
                  {"9S", "10H", "9D", "10C", "8S", "2H", "9C"},
                  {SplitAct::Stand, SplitAct::Double},
                  -150 + 100,
                  0,
                  1,
                  1,
                  0,
                  0,
                  100,
                  "PushRight"}));

// A split hand's two-card 21 stands by itself a moment later. Until then it
// takes no double (which would pay 2.5 times a doubled stake) and no hit; a
// stand stands that hand only, and the right hand is still the player's.
TEST(TableSplitTest, ATwoCardTwentyOneTakesNothingButAStand) {
  for (bool standEarly : {false, true}) {
    SCOPED_TRACE(standEarly ? "stood by the player" : "stood by itself");
    TableDriver t;
    const double start = t.profile->chips;
    t.PlaceBet(100);
    t.StackShoe({"AS", "9H", "AD", "8C", "KS", "5C"});
    t.gpc->StartGame();
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Frames(2);
    t.TapButton(t.gpc->splitButton.get());
    t.Frames(30);
    ASSERT_TRUE(t.gpc->_splitLeft && t.gpc->_autoStand) << "the left 21 waits to stand";
    EXPECT_FALSE(t.gpc->doubleButton->interactable);
    EXPECT_FALSE(t.gpc->hitButton->interactable);
    t.gpc->Double();
    t.gpc->Hit();
    EXPECT_DOUBLE_EQ(t.profile->chips, start - 200) << "no second stake on the 21";
    if (standEarly) t.TapButton(t.gpc->standButton.get());
    t.Seconds(2.0f);
    EXPECT_FALSE(t.gpc->_splitLeft) << "the left hand is stood";
    EXPECT_EQ(t.gpc->_gameState, GameState::FirstDeal) << "the right hand is the player's to play";
    t.TapButton(t.gpc->standButton.get());
    ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 12.0f));
    // 21 on 100 pays 250; the right's 15 loses to the dealer's 17.
    EXPECT_DOUBLE_EQ(t.profile->chips, start - 200 + 250);
  }
}

TEST(TableSplitOffer, OnlyWithAPairAndTheChipsForASecondStake) {
  struct Case {
    const char* name;
    std::vector<std::string_view> shoe;
    double chipsAfterBet;
    bool offered;
  } cases[] = {
      {"pair of eights", {"8S", "9H", "8D", "8C"}, 900, true},
      {"king and queen", {"KS", "9H", "QD", "8C"}, 900, true},
      {"no pair", {"KS", "9H", "9D", "8C"}, 900, false},
      {"pair, too few chips", {"8S", "9H", "8D", "8C"}, 50, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t([&](game::UltimateController& p) { p.chips = c.chipsAfterBet + 100; });
    t.PlaceBet(100);
    t.StackShoe(c.shoe);
    t.gpc->StartGame();
    ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
    t.Frames(2);
    EXPECT_EQ(t.gpc->splitButton->interactable, c.offered);
    t.gpc->Split();
    EXPECT_EQ(t.gpc->_splitted, c.offered) << "the handler checks as the button does";
  }
}

}  // namespace
