// Whole hands on the real table, from a stacked shoe to the settlement: what
// the balance, the statistics, the experience and the banners show, and the
// dealer's drawing rule as the scene plays it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TableDriver.h"
#include "game/localization/LocalizationManager.h"
#include "game/table/Cards.h"

namespace {

using game::GameState;
using game::WinCondition;
using tabletest::TableDriver;

// The player moves a case can script; each maps to one button of the table in ButtonFor.
enum class SettleAct { Hit, Stand, Double };

engine::Button* ButtonFor(TableDriver& t, SettleAct act) {
  switch (act) {
    case SettleAct::Hit:
      return t.gpc->hitButton.get();
    case SettleAct::Stand:
      return t.gpc->standButton.get();
    case SettleAct::Double:
      return t.gpc->doubleButton.get();
  }
  // Each enumerator returns inside the switch, so this is reached only by a value outside the
  // enum. With no default label, a compiler can warn when a new move is added without its button.
  return nullptr;
}

// Taps each action once the hand is waiting for the player.
void Play(TableDriver& t, const std::vector<SettleAct>& acts) {
  // An empty list falls straight through, which is how the hands that end on the first four cards
  // run. A failed ASSERT leaves only Play, not the test that called it.
  for (SettleAct act : acts) {
    ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
    ASSERT_NE(t.gpc->_gameState, GameState::End) << "the hand ended before the player could act";
    t.Frames(2);  // the buttons come up with the table's next step
    t.TapButton(ButtonFor(t, act));
  }
}

// Serves both as a snapshot of the profile and as the expected change between two snapshots. The
// braces in StatsOf and in the constants below fill it by position, so a change of field order
// must be made in all of them.
struct Stats {
  float win, lose, push, bj, bust;
  double exp;
};

Stats StatsOf(const game::UltimateController& p) {
  return {p.totalWin, p.totalLose, p.totalPush, p.totalBJ, p.totalBust, p.exp};
}

// One hand from bet to settlement. The fields are filled by position in the table of cases, and a
// null pointer in the optional texts means that nothing is credited or shown there, or that the
// text isn't checked.
struct Settlement {
  const char* name;
  double bet;
  std::vector<std::string_view> shoe;  // player, dealer up, player, hole, then hits and draws
  std::vector<SettleAct> acts;
  double stake;        // what the hand risked: the bet, twice it when doubled
  double credited;     // paid back to the balance at settlement
  Stats gained;        // added to the statistics and the experience
  const char* banner;  // the state played on `canvas`
  const char* amountText;  // "+..." on the banner's amount, or nullptr
  const char* bustKey;     // the text of the bust banner, or nullptr
  // The winnings without the returned stake, before any half chip is dropped: 7.5 for a blackjack
  // on 5, although 12 is credited. A push and a loss leave it at 0.
  double highestGain;
  const char* creditEvent;  // item id of the source event of the credit, or nullptr
  // Found by GoogleTest through argument-dependent lookup, so a failing case prints its name
  // rather than the raw bytes of the struct.
  friend void PrintTo(const Settlement& c, std::ostream* os) { *os << c.name; }
};

class TableSettlementTest : public ::testing::TestWithParam<Settlement> {};

TEST_P(TableSettlementTest, PaysShowsAndCountsOnce) {
  const Settlement& c = GetParam();
  TableDriver t;
  // Read before the bet is placed, so the expected balance covers the stake going out as well as
  // the credit coming back.
  const double start = t.profile->chips;
  t.PlaceBet(c.bet);
  t.StackShoe(c.shoe);
  const Stats before = StatsOf(*t.profile);
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.gpc->_isDealButtonActive) << "the deal button took the tap";
  Play(t, c.acts);
  // The outcome leaves NotSet when the hand is decided, whether the player acted or not, so one
  // wait serves every case.
  ASSERT_TRUE(t.RunUntil([&] { return t.gpc->_winCond != WinCondition::NotSet; }, 8.0f));
  t.Seconds(0.5f);  // the hole card turns, the banners start

  // Runs twice against the same starting snapshots. A payment or a count repeated between the two
  // runs would therefore show up in the second one, and the trace label tells which run failed.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    // For the doubled win this is start - 200 + 400, a net gain of 200 on a bet of 100.
    EXPECT_DOUBLE_EQ(t.profile->chips, start - c.stake + c.credited);
    const Stats after = StatsOf(*t.profile);
    EXPECT_EQ(after.win - before.win, c.gained.win);
    EXPECT_EQ(after.lose - before.lose, c.gained.lose);
    EXPECT_EQ(after.push - before.push, c.gained.push);
    EXPECT_EQ(after.bj - before.bj, c.gained.bj);
    EXPECT_EQ(after.bust - before.bust, c.gained.bust);
    EXPECT_DOUBLE_EQ(after.exp - before.exp, c.gained.exp);
    // The two records are compared as they stand, not as differences, so they rely on a profile
    // that starts with no higher record. The highest bet counts the doubled stake: 200 for a bet
    // of 100.
    EXPECT_DOUBLE_EQ(t.profile->highestGain, c.highestGain);
    EXPECT_DOUBLE_EQ(t.profile->highestBet, c.stake);
  };
  check("at settlement");
  EXPECT_EQ(t.CanvasState(), c.banner);
  // The amount shown is the whole credit, stake included: "+12" for a blackjack on 5. A push pays
  // its 50 back too, but its case names no text, so none is compared.
  if (c.amountText) {
    // The conversion to std::string makes this compare the characters; two const char pointers
    // would compare addresses.
    const bool bj = std::string(c.banner) == "BlackJack";
    EXPECT_EQ((bj ? t.gpc->bjWinText : t.gpc->winText)->text, c.amountText);
  }
  // The same banner carries three messages: the player's bust, the dealer's bust and the dealer's
  // blackjack. Looking the text up by key keeps the check independent of the language in use.
  if (c.bustKey) {
    EXPECT_EQ(t.gpc->bustText->text, game::LocalizationManager::GetLocalizedText(c.bustKey, game::TextType::NORMAL));
    EXPECT_EQ(TableDriver::StateOf(t.gpc->bustAnim.get()), "Busted");
  } else {
    EXPECT_NE(TableDriver::StateOf(t.gpc->bustAnim.get()), "Busted");
  }
  if (c.acts.empty()) {
    EXPECT_FALSE(t.gpc->hitButton->gameObject()->activeSelf()) << "the player never acts";
  }

  // The dealer's cards are both face up once the hand is over.
  ASSERT_TRUE(t.gpc->dealerCards[1]);
  EXPECT_NE(t.gpc->dealerCards[1]->GetComponent<game::Cards>(), nullptr) << "the hole card was turned";
  EXPECT_TRUE(t.gpc->_showDealerValue);

  // Only credits are kept, so events of the other direction don't disturb the count below.
  std::vector<platform::ResourceEvent> credits;
  for (auto& e : t.ResourceEvents())
    if (e.flow == platform::ResourceFlow::Source) credits.push_back(e);
  if (c.creditEvent) {
    // Must stop the test on failure, since the next check indexes the first element.
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits[0], (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip", float(c.credited), "Bet",
                                                   c.creditEvent}));
  } else {
    EXPECT_TRUE(credits.empty());
  }

  // Frames go by in End until the clean-up: nothing is paid twice.
  t.Seconds(1.2f);
  // Confirms that the hand is still in End after the wait; once the table had moved on, the second
  // check would say nothing about repeated payment.
  ASSERT_EQ(t.gpc->_gameState, GameState::End);
  check("a second later");
}

// Fields run win, lose, push, blackjack, bust, experience. The dealer's bust uses this one as
// well, so the bust count is the player's alone.
const Stats kWin{1, 0, 0, 0, 0, 10};
// A blackjack counts as a win and as a blackjack, with the same experience as a plain win.
const Stats kBlackjack{1, 0, 0, 1, 0, 10};
const Stats kLoss{0, 1, 0, 0, 0, 0};
// A bust is also counted as a loss.
const Stats kBust{0, 1, 0, 0, 1, 0};
const Stats kPush{0, 0, 1, 0, 0, 3};

// The half chip of an odd bet is not paid: 5 + 7.5 gives 12, and 101 + 151.5 gives 252. Cards one
// and three are the player's, so the doubled hand is 6 + 5 + 10 = 21 against 10 + 7 = 17. In the
// dealer's bust, 10 + 6 draws a king for 26.
INSTANTIATE_TEST_SUITE_P(Outcomes, TableSettlementTest,
                         ::testing::Values(Settlement{"BlackjackOnFive",
                                                      5,
                                                      {"AS", "9H", "KD", "7C"},
                                                      {},
                                                      5,
                                                      12,
                                                      kBlackjack,
                                                      "BlackJack",
                                                      "+12",
                                                      nullptr,
                                                      7.5,
                                                      "BlackJack"},
                                           Settlement{"BlackjackOnHundredAndOne",
                                                      101,
                                                      {"KS", "9H", "AD", "7C"},
                                                      {},
                                                      101,
                                                      252,
                                                      kBlackjack,
                                                      "BlackJack",
                                                      "+252",
                                                      nullptr,
                                                      151.5,
                                                      "BlackJack"},
                                           Settlement{"DoubledWin",
                                                      100,
                                                      {"6S", "10H", "5D", "7C", "10C"},
                                                      {SettleAct::Double},
                                                      200,
                                                      400,
                                                      kWin,
                                                      "Win",
                                                      "+400",
                                                      nullptr,
                                                      200,
                                                      "Win"},
                                           Settlement{"Push",
                                                      50,
                                                      {"10S", "10H", "8D", "8C"},
                                                      {SettleAct::Stand},
                                                      50,
                                                      50,
                                                      kPush,
                                                      "Push",
                                                      nullptr,
                                                      nullptr,
                                                      0,
                                                      "Push"},
                                           Settlement{"PlayerBust",
                                                      50,
                                                      {"10S", "10H", "6D", "7C", "QS"},
                                                      {SettleAct::Hit},
                                                      50,
                                                      0,
                                                      kBust,
                                                      "Lose",
                                                      nullptr,
                                                      "youAreBusted",
                                                      0,
                                                      nullptr},
                                           Settlement{"DealerBust",
                                                      50,
                                                      {"10S", "10H", "8D", "6C", "KC"},
                                                      {SettleAct::Stand},
                                                      50,
                                                      100,
                                                      kWin,
                                                      "Win",
                                                      "+100",
                                                      "dealerBusted",
                                                      50,
                                                      "Win"},
                                           Settlement{"DealerBlackjackBeatsTwenty",
                                                      50,
                                                      {"KS", "KH", "QD", "AC"},
                                                      {},
                                                      50,
                                                      0,
                                                      kLoss,
                                                      "Lose",
                                                      nullptr,
                                                      "dealerBlackjack",
                                                      0,
                                                      nullptr}),
                         [](const ::testing::TestParamInfo<Settlement>& info) {
                           // Becomes the last part of the test's name, so names must be unique
                           // within the suite and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST(TableSurrenderTest, ReturnsHalfTheBetAndRecordsNothing) {
  TableDriver t;
  const double start = t.profile->chips;
  t.PlaceBet(25);
  t.StackShoe({"10S", "10H", "6D", "7C"});
  const Stats before = StatsOf(*t.profile);
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  // One more frame after the state is reached, before the button is tapped.
  t.Frames(1);
  t.TapButton(t.gpc->surrenderButton.get());
  EXPECT_EQ(t.gpc->_gameState, GameState::DealerMove);
  // Half of 25 is 12.5 and 12 comes back, so surrendering costs 13.
  EXPECT_DOUBLE_EQ(t.profile->chips, start - 25 + 12);
  const Stats after = StatsOf(*t.profile);
  // Comparing the sums is enough to catch a single counter going up.
  EXPECT_EQ(after.win + after.lose + after.push + after.bust, before.win + before.lose + before.push + before.bust);
  EXPECT_DOUBLE_EQ(after.exp, before.exp);
  // Surrender sets no outcome, so a wait on it, as in the other tests, would time out; this test
  // waits for the betting state instead.
  EXPECT_EQ(t.gpc->_winCond, WinCondition::NotSet);
  auto events = t.ResourceEvents();
  // Calling back() on an empty list is undefined, so the test has to stop here.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip", 12, "Bet", "Surrender"}));

  t.Seconds(1.5f);
  EXPECT_FALSE(t.gpc->_showDealerValue) << "the hole card stays face down";
  ASSERT_TRUE(t.RunUntilBetting(4.0f));
}

// The dealer's turn as the scene plays it; the player stands on 18 each time.
struct DealerRule {
  const char* name;
  std::vector<std::string_view> shoe;  // player, up, player, hole, dealer draws
  int dealerCards;
  // The total with an ace counted as 1, so six and ace give 7 here although the dealer stands on
  // them as 17.
  int dealerHard;
  WinCondition outcome;
  friend void PrintTo(const DealerRule& c, std::ostream* os) { *os << c.name; }
};

class TableDealerRuleTest : public ::testing::TestWithParam<DealerRule> {};

TEST_P(TableDealerRuleTest, DrawsToItsRule) {
  const DealerRule& c = GetParam();
  TableDriver t;
  t.PlaceBet(50);
  t.StackShoe(c.shoe);
  // Read after the shoe is stacked and before the deal, so the difference below counts this hand's
  // cards alone.
  const int first = t.gpc->_index;
  t.TapButton(t.gpc->dealButton.get());
  Play(t, {SettleAct::Stand});
  ASSERT_TRUE(t.RunUntil([&] { return t.gpc->_winCond != WinCondition::NotSet; }, 10.0f));
  int held = 0;
  // Slots without a card are null, so the occupied ones are counted rather than the size of the
  // container.
  for (auto& card : t.gpc->dealerCards)
    if (card) ++held;
  EXPECT_EQ(held, c.dealerCards);
  // The 2 are the player's cards, as standing draws none. With six dealer cards the index moves by
  // 8, which shows that the king behind them stayed in the shoe.
  EXPECT_EQ(t.gpc->_index - first, 2 + c.dealerCards) << "cards taken from the shoe";
  EXPECT_EQ(t.gpc->_compValue2, c.dealerHard);
  EXPECT_EQ(t.gpc->_winCond, c.outcome);
}

// Ace and five make a soft 16; the jack turns the ace into 1 and leaves 16, so the dealer draws
// another five for 21. In the last case 2 + 2 + 2 + 2 + 3 + 3 is 14, yet the sixth card ends the
// drawing. Each shoe ends in a king that must not be drawn.
INSTANTIATE_TEST_SUITE_P(
    Dealer, TableDealerRuleTest,
    ::testing::Values(DealerRule{"SoftSeventeenStands", {"10S", "6H", "8D", "AC", "KC"}, 2, 7, WinCondition::Win},
                      DealerRule{"AceFiveJackDrawsAgain", {"10S", "5H", "8D", "AC", "JC", "5S", "KC"}, 4, 21,
                                 WinCondition::Lose},
                      DealerRule{"SixCardsStandBelowSeventeen",
                                 {"10S", "2H", "8D", "2C", "2S", "2D", "3H", "3C", "KC"},
                                 6,
                                 14,
                                 WinCondition::Win}),
    [](const ::testing::TestParamInfo<DealerRule>& info) { return std::string(info.param.name); });

}  // namespace
