// Not one chip appears or vanishes: rounds of every kind played on the real
// table by taps, with the books checked after every single frame.
//
//   free chips + stakes on the table == opening + credits - stakes lost
//
// and the free chips move exactly as the analytics resource events say.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/TableDriver.h"
#include "content/table/TableLayout.h"
#include "engine/Input.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

enum class Move {
  TapHundred,     // the rack's 100 chip onto the main bet
  DragTenToSide,  // the rack's 10 chip onto the side bet
  Deal,
  Hit,
  Stand,
  Double,
  Split,
  Surrender,
  InsureYes,
  InsureNo,
  Leave,       // the back key, then the options panel's main-menu button (and yes)
  LeavePopUp,  // the out-of-chips popup's leave button
};

struct LedgerRound {
  const char* name;
  double chips;                        // the balance the table opens with
  std::vector<std::string_view> shoe;  // player, dealer up, player, hole, then draws
  std::vector<Move> moves;
  double net;  // free chips plus what lies on the spots, after the round, from the opening
  friend void PrintTo(const LedgerRound& c, std::ostream* os) { *os << c.name; }
};

// The free chips as the analytics events account for them.
double FreeChipsByEvents(const TableDriver& t, double opening) {
  double free = opening;
  for (auto& e : t.ResourceEvents()) free += e.flow == platform::ResourceFlow::Source ? e.amount : -e.amount;
  return free;
}

void WaitForPlayer(TableDriver& t) {
  ASSERT_TRUE(t.RunUntil(
      [&] { return t.gpc->_gameState == GameState::FirstDeal || t.gpc->_gameState == GameState::TwoPlusDeal; },
      8.0f))
      << "the player never got the hand";
  t.Frames(2);
}

void Tap(TableDriver& t, const engine::Ref<engine::Button>& button) {
  ASSERT_TRUE(button && button->gameObject()->activeInHierarchy() && button->interactable);
  t.TapButton(button.get());
}

void Play(TableDriver& t, Move move) {
  auto* g = t.gpc;
  switch (move) {
    case Move::TapHundred:
      ASSERT_EQ(t.RackChip(2)->GetComponent<game::Chip>()->value, 100);
      t.TapRackChip(2);
      t.Seconds(0.5f);
      break;
    case Move::DragTenToSide:
      ASSERT_EQ(t.RackChip(0)->GetComponent<game::Chip>()->value, 10);
      t.DragRackChip(0, content::table::kSideBetPos);
      t.Seconds(0.5f);
      break;
    case Move::Deal:
      Tap(t, g->dealButton);
      break;
    case Move::Hit:
      WaitForPlayer(t);
      Tap(t, g->hitButton);
      break;
    case Move::Stand:
      WaitForPlayer(t);
      Tap(t, g->standButton);
      break;
    case Move::Double:
      WaitForPlayer(t);
      Tap(t, g->doubleButton);
      break;
    case Move::Split:
      WaitForPlayer(t);
      Tap(t, g->splitButton);
      break;
    case Move::Surrender:
      WaitForPlayer(t);
      Tap(t, g->surrenderButton);
      break;
    case Move::InsureYes:
    case Move::InsureNo:
      ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 6.0f));
      t.Frames(2);
      Tap(t, move == Move::InsureYes ? g->insuranceYesButton : g->insuranceNoButton);
      break;
    case Move::Leave:
      t.LeaveTable();
      break;
    case Move::LeavePopUp: {
      ASSERT_EQ(TableDriver::StateOf(g->chipFinishPopUp.get()), "Come");
      engine::GameObject* leave = g->chipFinishPopUp->Find("Root")->Find("Panel")->Find("LeaveButton");
      ASSERT_NE(leave, nullptr);
      t.TapButton(leave->GetComponent<engine::Button>());
      break;
    }
  }
}

class TableLedgerTest : public ::testing::TestWithParam<LedgerRound> {};

TEST_P(TableLedgerTest, EveryChipIsAccountedForOnEveryFrame) {
  const LedgerRound& c = GetParam();
  TableDriver t([&](game::UltimateController& p) { p.chips = c.chips; });
  game::UltimateController* profile = t.profile;
  // The table goes when the player leaves it; the profile stays.
  engine::Ref<game::GamePlayController> table(t.gpc);
  const double opening = profile->chips;
  ASSERT_DOUBLE_EQ(profile->ledger.opening, opening);
  ASSERT_TRUE(t.analytics->events.empty());

  int frame = 0;
  int faults = 0;
  t.afterEveryFrame = [&] {
    ++frame;
    if (faults > 3) return;  // one fault is enough to read; do not flood the log
    const game::WalletLedger& l = profile->ledger;
    const double books = opening + l.credited - l.lost;
    if (profile->chips + l.staked != books || profile->chips < 0 || l.staked < 0 ||
        profile->chips != FreeChipsByEvents(t, opening)) {
      ++faults;
      ADD_FAILURE() << "frame " << frame << ": free " << profile->chips << " + staked " << l.staked
                    << " != opening + credited - lost " << books << ", by events " << FreeChipsByEvents(t, opening);
    }
    // While bets are open everything staked lies on the two spots.
    if (table && table->BetsOpen() && l.staked != profile->bet + profile->sideBet) {
      ++faults;
      ADD_FAILURE() << "frame " << frame << ": staked " << l.staked << " but the spots hold "
                    << profile->bet + profile->sideBet;
    }
  };

  t.StackShoe(c.shoe);
  for (Move move : c.moves) {
    Play(t, move);
    if (::testing::Test::HasFatalFailure()) return;
  }
  const bool left = !table || table->leaving_;
  if (!left) {
    if (!c.shoe.empty()) {
      ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 15.0f)) << "the round was settled";
    }
    ASSERT_TRUE(t.RunUntilBetting(8.0f)) << "the next betting phase came";
    t.Seconds(0.5f);
    // The chips on the main spot are the bet placed again, and nothing else is staked.
    double shown = 0;
    for (auto* chip : TableDriver::ChipsIn(t.gpc->parentChip.get())) shown += chip->value;
    EXPECT_DOUBLE_EQ(shown, profile->bet);
    EXPECT_DOUBLE_EQ(profile->sideBet, 0);
  } else {
    t.Seconds(1.0f);
    EXPECT_DOUBLE_EQ(profile->bet + profile->sideBet, 0) << "nothing lingers as the next visit's bet";
  }
  EXPECT_DOUBLE_EQ(profile->ledger.staked, profile->bet + profile->sideBet);
  EXPECT_DOUBLE_EQ(profile->chips + profile->bet + profile->sideBet, opening + c.net);
  EXPECT_EQ(faults, 0);
}

using M = Move;

INSTANTIATE_TEST_SUITE_P(
    Rounds, TableLedgerTest,
    ::testing::Values(
        LedgerRound{"Win", 1000, {"10S", "7H", "9D", "KC"}, {M::TapHundred, M::Deal, M::Stand}, +100},
        LedgerRound{"Loss", 1000, {"10S", "10H", "7D", "9C"}, {M::TapHundred, M::Deal, M::Stand}, -100},
        LedgerRound{"Push", 1000, {"10S", "10H", "8D", "8C"}, {M::TapHundred, M::Deal, M::Stand}, 0},
        LedgerRound{"Blackjack", 1000, {"AS", "9H", "KD", "7C"}, {M::TapHundred, M::Deal}, +150},
        LedgerRound{"BustAfterAHit", 1000, {"10S", "9H", "6D", "7C", "KH"}, {M::TapHundred, M::Deal, M::Hit}, -100},
        // 5 + 6 doubled draws a ten; the dealer's 16 draws a ten and busts.
        LedgerRound{"Double", 1000, {"5S", "9H", "6D", "7C", "10C", "10H"}, {M::TapHundred, M::Deal, M::Double},
                    +200},
        // Nines split; the left doubles to 21 on 200, the right stands on 17; the dealer busts.
        LedgerRound{"SplitWithADouble",
                    1000,
                    {"9S", "6H", "9D", "10C", "2S", "8H", "10D", "10S"},
                    {M::TapHundred, M::Deal, M::Split, M::Double, M::Stand},
                    +300},
        LedgerRound{"Surrender", 1000, {"10S", "10H", "6D", "9C"}, {M::TapHundred, M::Deal, M::Surrender}, -50},
        // Kings of hearts and diamonds pay 11 times the side bet; 20 beats 17.
        LedgerRound{"SideBetWon",
                    1000,
                    {"KH", "9S", "KD", "8C"},
                    {M::TapHundred, M::DragTenToSide, M::Deal, M::Stand},
                    +100 + 100},
        LedgerRound{"SideBetLost",
                    1000,
                    {"KH", "9S", "QH", "8C"},
                    {M::TapHundred, M::DragTenToSide, M::Deal, M::Stand},
                    +100 - 10},
        // Half the bet insures against the ace and is paid 3 times; the hand is lost.
        LedgerRound{"InsurancePaid", 1000, {"10S", "AH", "9D", "KC"}, {M::TapHundred, M::Deal, M::InsureYes}, 0},
        // Soft 18 under the ace: the insurance is lost, 19 wins.
        LedgerRound{"InsuranceLost",
                    1000,
                    {"10S", "AH", "9D", "7C"},
                    {M::TapHundred, M::Deal, M::InsureYes, M::Stand},
                    -50 + 100},
        LedgerRound{"InsuranceDeclined", 1000, {"10S", "AH", "9D", "7C"}, {M::TapHundred, M::Deal, M::InsureNo, M::Stand},
                    +100},
        // Leaving while betting returns both stakes; leaving mid-hand gives the hand up.
        LedgerRound{"LeaveWhileBetting", 1000, {}, {M::TapHundred, M::DragTenToSide, M::Leave}, 0},
        LedgerRound{"LeaveMidRound", 1000, {"10S", "9H", "7D", "8C"}, {M::TapHundred, M::Deal, M::Stand, M::Leave},
                    -100},
        // Out of chips at level 1: the popup's leave pays 50.
        LedgerRound{"OutOfChipsBonus", 3, {}, {M::LeavePopUp}, +50}),
    [](const ::testing::TestParamInfo<LedgerRound>& info) { return std::string(info.param.name); });

}  // namespace
