// From one hand to the next on the real table: the clean-up, the reshuffle
// once half the shoe is gone, the last bet placed again, the level-up popup,
// and a whole hand played by touches alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TableDriver.h"
#include "engine/SpriteRenderer.h"
#include "engine/Physics.h"
#include "game/table/Cards.h"

namespace {

using game::GameState;
using game::WinCondition;
using tabletest::TableDriver;

// Player 18 stands against the dealer's 17: four cards, the player wins.
const std::vector<std::string_view> kWinOnStand = {"10S", "10H", "8D", "7C"};
// Player 17 stands against the dealer's 18: four cards, the player loses.
const std::vector<std::string_view> kLoseOnStand = {"10S", "10H", "7D", "8C"};

// Deal, wait for the first decision, stand.
void DealAndStand(TableDriver& t) {
  // The caller must have placed a bet and stacked the shoe. A failed ASSERT here leaves only this
  // helper, and the calling test carries on with its next line.
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Frames(2);
  t.TapButton(t.gpc->standButton.get());
  ASSERT_EQ(t.gpc->_gameState, GameState::DealerMove);
}

// Only active objects are visited, so the card designs, which the scene keeps inactive as
// templates, are not counted. What remains are the copies dealt to the table.
int LiveCards(TableDriver& t) {
  int n = 0;
  t.world.ForEachActive([&](engine::GameObject& o) {
    if (o.GetComponent<game::Cards>()) ++n;
  });
  return n;
}

// One side of the reshuffle boundary. The shoe is treated as partly dealt by setting the index
// before the round.
struct Reshuffle {
  const char* name;
  int indexBeforeDeal;  // the round takes four cards
  bool shuffles;
  // Without this GoogleTest prints the parameter as raw bytes when a case fails.
  friend void PrintTo(const Reshuffle& c, std::ostream* os) { *os << c.name; }
};

class TableReshuffleTest : public ::testing::TestWithParam<Reshuffle> {};

// Half of 52 is 26. Starting at 21, the four cards of the round end at 25 and the shoe stays;
// starting at 22 they end at 26 and it is shuffled.
TEST_P(TableReshuffleTest, OneDeckReshufflesOnceHalfIsDealt) {
  const Reshuffle& c = GetParam();
  TableDriver t([](game::UltimateController& p) { p.deckCount = 1; });
  ASSERT_EQ(t.gpc->CardArray.size(), 52u);
  // One deck offers no side bet.
  EXPECT_FALSE(t.gpc->chips[5]->activeSelf());
  // The glow is a child of glows[1], so it is hidden through its parent. That is why the check
  // looks at the hierarchy and not at the glow's own flag.
  EXPECT_FALSE(t.gpc->glowSideBet->activeInHierarchy());
  EXPECT_FALSE(t.gpc->sideBetCollider->enabled());

  t.gpc->_index = c.indexBeforeDeal;
  t.StackShoe(kWinOnStand);
  t.PlaceBet(10);
  DealAndStand(t);
  ASSERT_TRUE(t.RunUntilState(GameState::End, 5.0f));
  // Exactly four cards must have gone: a hit or a dealer draw would move the count off the
  // boundary being tested.
  ASSERT_EQ(t.gpc->_index, c.indexBeforeDeal + 4);
  bool shuffled = false;
  ASSERT_TRUE(t.RunUntil(
      [&] {
        // The shuffle state has passed by the time betting starts, so the predicate remembers
        // having seen it while it waits for Start.
        shuffled = shuffled || t.gpc->_gameState == GameState::Shuffle;
        return t.gpc->_gameState == GameState::Start;
      },
      8.0f));
  EXPECT_EQ(shuffled, c.shuffles);
  // A shuffle starts the index over at 0. Without one the next round goes on from 25.
  EXPECT_EQ(t.gpc->_index, c.shuffles ? 0 : c.indexBeforeDeal + 4);
  EXPECT_FALSE(t.gpc->glows[1]->activeSelf()) << "the next betting phase shows no side bet either";
}

// The generator's names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Boundary, TableReshuffleTest,
                         ::testing::Values(Reshuffle{"TwentyFiveDealtKeepsTheShoe", 21, false},
                                           Reshuffle{"TwentySixDealtReshuffles", 22, true}),
                         [](const ::testing::TestParamInfo<Reshuffle>& info) { return std::string(info.param.name); });

TEST(TableRepeatBetTest, TheLastBetGoesBackOnTheSpot) {
  TableDriver t;
  t.TapRackChip(0);  // 10
  t.TapRackChip(1);  // 50
  t.Seconds(0.6f);
  // 10 and 50 make 60. The later rounds are compared with this stake.
  ASSERT_DOUBLE_EQ(t.profile->bet, 60);
  // Three lost hands in a row: each next one starts from the same two chips.
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    t.StackShoe(kLoseOnStand);
    DealAndStand(t);
    ASSERT_TRUE(t.RunUntilBetting(8.0f));
    t.Frames(2);

    EXPECT_DOUBLE_EQ(t.profile->bet, 60);
    // A stake leaves the balance when it is placed. After the first loss 60 is gone and another 60
    // is back on the spot, which leaves 880; after the third it is 1000 - 240 = 760.
    EXPECT_DOUBLE_EQ(t.profile->chips, 1000 - 60 * (round + 1));
    auto pile = TableDriver::ChipsIn(t.gpc->parentChip.get());
    ASSERT_EQ(pile.size(), 2u);
    int orders = 0;
    for (game::Chip* chip : pile) {
      EXPECT_TRUE(chip->gameObject()->activeInHierarchy());
      // Both positions must agree with the bet position: the chip has arrived, and a later move
      // starts from where it lies.
      EXPECT_EQ(chip->gameObject()->localPosition, chip->_betPos);
      EXPECT_EQ(chip->initPos, chip->_betPos);
      orders += chip->SortingOrder();
    }
    // The pile may list its chips in either order, so the sum of the two sorting orders is checked
    // instead of each one.
    EXPECT_EQ(orders, 1 + 2);
    EXPECT_EQ(t.profile->chipSortingOrder, 2);
    EXPECT_TRUE(t.gpc->dealButton->interactable);
    auto events = t.ResourceEvents();
    ASSERT_FALSE(events.empty());
    // The repeated bet is reported as one event for the whole 60, not one event for each chip.
    EXPECT_EQ(events.back(), (platform::ResourceEvent{platform::ResourceFlow::Sink, "Chip", 60, "Bet", "NewGame"}));
  }
  auto pile = TableDriver::ChipsIn(t.gpc->parentChip.get());

  // The put-back chips are the player's to take off again: they leave downwards.
  game::Chip* top = pile[0]->SortingOrder() == 2 ? pile[0] : pile[1];
  t.Tap(t.ScreenOf(top->gameObject()));
  // The stake drops by the tapped chip's value at once, before the chip has finished leaving.
  EXPECT_DOUBLE_EQ(t.profile->bet, 60 - top->value);
  t.Seconds(0.2f);
  EXPECT_LT(top->gameObject()->localPosition.y, -0.5f);
}

TEST(TableRepeatBetTest, ABetLargerThanTheBalanceIsNotRepeated) {
  TableDriver t([](game::UltimateController& p) { p.chips = 100; });
  // The test needs the whole balance on the spot. If the rack offered another value here, a loss
  // would leave chips over and the case would no longer be the one meant.
  ASSERT_EQ(t.RackChip(3)->GetComponent<game::Chip>()->value, 100);
  t.TapRackChip(3);
  t.Seconds(0.6f);
  t.StackShoe(kLoseOnStand);
  DealAndStand(t);
  ASSERT_TRUE(t.RunUntilBetting(8.0f));
  t.Frames(2);
  EXPECT_DOUBLE_EQ(t.profile->bet, 0);
  EXPECT_DOUBLE_EQ(t.profile->chips, 0);
  EXPECT_TRUE(TableDriver::ChipsIn(t.gpc->parentChip.get()).empty());
  EXPECT_FALSE(t.gpc->parentchipyedek->activeSelf()) << "the spare chips stay hidden";
  EXPECT_FALSE(t.gpc->dealButton->interactable);
  EXPECT_EQ(TableDriver::StateOf(t.gpc->chipFinishPopUp.get()), "Come");
}

TEST(TableLevelTest, AWinReachingFortyOpensTheLevelUpAndCollectPays) {
  // The win on a bet of 10 takes the experience from 30 to 40, the amount at which level 2 is
  // reached.
  TableDriver t([](game::UltimateController& p) { p.exp = 30; });
  ASSERT_EQ(t.profile->level, 1);
  t.PlaceBet(10);
  t.StackShoe(kWinOnStand);
  DealAndStand(t);
  ASSERT_TRUE(t.RunUntilState(GameState::End, 5.0f));
  t.Frames(1);
  EXPECT_DOUBLE_EQ(t.profile->exp, 40);
  // The experience is already 40 at this point, but the popup waits so that it does not cover the
  // outcome of the hand.
  EXPECT_NE(t.CanvasState(), "LevelUpCome") << "not before the next betting phase";
  ASSERT_TRUE(t.RunUntilBetting(8.0f));
  EXPECT_EQ(t.profile->level, 2);
  EXPECT_EQ(t.CanvasState(), "LevelUpCome");
  EXPECT_EQ(t.gpc->levelUpLevel->text, "2");
  EXPECT_EQ(t.gpc->levelUpChip->text, "300");
  EXPECT_EQ(t.gpc->levelUpChipDouble->text, "600");

  t.Seconds(0.6f);  // the popup comes in
  // Read only now, after the last bet has been put back on the spot, so that the difference below
  // is the bonus alone.
  const double before = t.profile->chips;
  engine::GameObject* collect = t.gpc->canvas->Find("LevelUpPopUp")->Find("Panel")->Find("CollectButton");
  ASSERT_NE(collect, nullptr);
  t.TapButton(collect->GetComponent<engine::Button>());
  EXPECT_DOUBLE_EQ(t.profile->chips, before + 300);
  auto events = t.ResourceEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(),
            (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip", 300, "LevelUp", "LevelUp"}));
}

// A bonus collected while betting refits the rack at once, not at the next hand.
TEST(TableLevelTest, TheRackFitsTheBalanceAsSoonAsTheBonusIsCollected) {
  // With 85 chips the rack offers 5, 10 and 50. The bonus of 300 makes 385, enough for the fourth
  // entry of 100.
  TableDriver t([](game::UltimateController& p) { p.chips = 85; });
  // An entry counts as drawn when its own sprite renderer is enabled; the chip object may exist
  // without being shown.
  auto drawn = [&](int entry) {
    auto* sprite = t.RackChip(entry)->GetComponent<engine::SpriteRenderer>();
    return sprite && sprite->enabled();
  };
  ASSERT_FALSE(drawn(3)) << "85 chips offer 5, 10 and 50";
  // Experience is set straight to forty and the two calls are made by hand, so the popup opens in
  // the betting phase with no hand played.
  t.profile->exp = 40;
  t.gpc->LevelCalculator();
  t.gpc->LevelUp();
  t.Seconds(0.8f);
  engine::GameObject* collect = t.gpc->canvas->Find("LevelUpPopUp")->Find("Panel")->Find("CollectButton");
  t.TapButton(collect->GetComponent<engine::Button>());
  // No extra frames are run between the tap and these checks, so a rack refitted only by the next
  // hand would fail them.
  EXPECT_DOUBLE_EQ(t.profile->chips, 385);
  const int values[] = {5, 10, 50, 100};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(drawn(i)) << i;
    EXPECT_EQ(t.RackChip(i)->GetComponent<game::Chip>()->value, values[i]) << i;
  }
}

TEST(TableHitTest, AFifthHitDealsNothing) {
  TableDriver t;
  t.PlaceBet(10);
  // Two aces, then four twos: a six-card 10/20.
  t.StackShoe({"AS", "10H", "AD", "7C", "2S", "2H", "2D", "2C"});
  t.TapButton(t.gpc->dealButton.get());
  // The first hit is taken in FirstDeal and the later ones in TwoPlusDeal, so the wait accepts
  // either state.
  for (int hit = 1; hit <= 4; ++hit) {
    ASSERT_TRUE(t.RunUntil(
        [&] { return t.gpc->_gameState == GameState::FirstDeal || t.gpc->_gameState == GameState::TwoPlusDeal; },
        4.0f))
        << "hit " << hit;
    t.Frames(2);
    t.TapButton(t.gpc->hitButton.get());
  }
  ASSERT_TRUE(t.RunUntilState(GameState::TwoPlusDeal, 2.0f));
  t.Frames(2);
  ASSERT_TRUE(t.gpc->playerCards[5]);
  // With both aces as one: 1 + 1 + 2 + 2 + 2 + 2 = 10. The hand is not bust, so only the card
  // limit can stop the next hit.
  EXPECT_EQ(t.gpc->_playerValue2, 10);
  const int index = t.gpc->_index;

  t.TapButton(t.gpc->hitButton.get());
  // A full second is run so that a card dealt late would still be caught by the checks below.
  t.Seconds(1.0f);
  EXPECT_EQ(t.gpc->_gameState, GameState::TwoPlusDeal);
  EXPECT_EQ(t.gpc->_index, index);
  EXPECT_FALSE(t.gpc->playerCards[6]);
  EXPECT_EQ(t.gpc->_playerValue2, 10);
}

// Only touches: a chip from the rack, the deal button, stand; then the next
// betting phase with the bet on the spot again and the table cleared.
TEST(TableFullHandTest, ScriptedTouchesPlayAHandToTheNextBet) {
  TableDriver t;
  // Player 18 stands against the dealer's 17, so the hand is won without a card being drawn after
  // the deal.
  t.StackShoe(kWinOnStand);
  t.TapRackChip(1);  // 50
  t.Seconds(0.5f);
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Frames(2);
  EXPECT_TRUE(t.gpc->standButton->gameObject()->activeInHierarchy());
  for (int i = 0; i < 4; ++i) {
    auto* area = t.RackChip(i)->GetComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(area->enabled()) << "the rack is shut while the hand is played";
  }
  t.TapButton(t.gpc->standButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::End, 5.0f));
  t.Frames(1);
  EXPECT_EQ(t.gpc->_winCond, WinCondition::Win);
  ASSERT_TRUE(t.RunUntilBetting(8.0f));
  t.Seconds(1.5f);  // the cards fly off

  // 50 is staked, the win returns 100, and the repeated bet takes 50 again, so the balance ends at
  // 1000 with 50 on the spot.
  EXPECT_DOUBLE_EQ(t.profile->chips, 1000 - 50 + 100 - 50);
  EXPECT_DOUBLE_EQ(t.profile->bet, 50);
  EXPECT_EQ(TableDriver::ChipsIn(t.gpc->parentChip.get()).size(), 1u);
  EXPECT_EQ(LiveCards(t), 0) << "every dealt card left the table and was destroyed";
  EXPECT_FALSE(t.gpc->standButton->gameObject()->activeSelf());
  EXPECT_FALSE(t.gpc->scorePlayer->activeSelf());
  EXPECT_EQ(t.CanvasState(), "New State");
  EXPECT_TRUE(t.gpc->dealButton->interactable);
  EXPECT_TRUE(t.RackChip(0)->GetComponent<engine::BoxCollider2D>()->enabled()) << "the rack takes bets again";
}

}  // namespace
