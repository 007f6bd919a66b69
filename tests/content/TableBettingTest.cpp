// Betting on the real table by touch: the rack a bankroll gets, chips tapped
// and dragged from it, stacked chips taken back, and the deal button that
// only a main bet opens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/TableDriver.h"
#include "content/table/TableLayout.h"
#include "engine/Physics.h"
#include "engine/SpriteRenderer.h"
#include "game/localization/LocalizationManager.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

// Drives the rack and the betting spots by touch and checks that the money, the chips lying on the
// table and the reported events agree. A tap or drag on a rack chip puts a copy on a spot and
// moves its value from the free chips to that bet; a tap on the top staked chip moves it back. The
// rack is laid out from the whole bankroll, while the free chips decide which of its entries can
// still be used. Many checks wait about half a second first, because the chips fly and the rack
// dims over several frames.
game::Chip* ChipOf(engine::GameObject* o) { return o->GetComponent<game::Chip>(); }
// False both for a missing collider and for a disabled one. An unused rack entry stays in the
// scene with its parts switched off, so the object being there says nothing.
bool TouchAreaOn(engine::GameObject* o) {
  auto* area = o->GetComponent<engine::BoxCollider2D>();
  return area && area->enabled();
}
bool SpriteDrawn(engine::GameObject* o) {
  auto* sprite = o->GetComponent<engine::SpriteRenderer>();
  return sprite && sprite->enabled();
}

// Expected for a 10 chip on the main spot and on the side spot alike, so the event alone does not
// tell the two apart; the cases check the bets as well.
const platform::ResourceEvent kPlaced10{platform::ResourceFlow::Sink, "Chip", 10, "Bet", "SideBet"};

TEST(TableDealButtonTest, OpensOnlyOnAMainBetAndStaysShutDuringTheDeal) {
  TableDriver t;
  EXPECT_FALSE(t.gpc->dealButton->interactable) << "no bet";
  t.TapButton(t.gpc->dealButton.get());
  EXPECT_FALSE(t.gpc->_isDealButtonActive);
  EXPECT_EQ(t.gpc->_index, 0);

  t.TapRackChip(0);
  t.Frames(1);
  EXPECT_TRUE(t.gpc->dealButton->interactable);

  t.StackShoe({"10S", "9H", "8D", "7C"});
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.gpc->_isDealButtonActive);
  // A second tap while the cards come deals nothing more.
  t.TapButton(t.gpc->dealButton.get());
  // The condition runs before every frame and once more at the end, so a single frame with the
  // button open during the deal is enough to clear this flag for good.
  bool shut = true;
  ASSERT_TRUE(t.RunUntil(
      [&] {
        shut = shut && !t.gpc->dealButton->interactable;
        return t.gpc->_gameState != GameState::Start;
      },
      4.0f));
  EXPECT_TRUE(shut) << "the deal button was interactable during the deal";
  // Four cards are one deal: two for the player and two for the dealer. A second deal from the
  // extra tap would have moved the read position further.
  EXPECT_EQ(t.gpc->_index, 4);
  EXPECT_FALSE(t.gpc->playerCards[2]);
}

struct RackCase {
  const char* name;
  double chips;
  float level;
  // Entries past the end of this list must be hidden. An empty list means the player is out of
  // chips, and the popup is checked instead.
  std::vector<int> values;  // the entries shown, from entry 0
  // Runs parallel to the values and needs the same length.
  std::vector<float> xs;
  // Found by the test library when it prints a parameter, so a failure shows the case's name.
  friend void PrintTo(const RackCase& c, std::ostream* os) { *os << c.name; }
};

class TableRackTest : public ::testing::TestWithParam<RackCase> {};

TEST_P(TableRackTest, BankrollLaysOutTheRack) {
  const RackCase& c = GetParam();
  TableDriver t([&](game::UltimateController& p) {
    p.chips = c.chips;
    p.level = c.level;
  });
  // Only the first four entries belong to the rack; the same array also holds the side bet's
  // object at index 5.
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    engine::GameObject* o = t.RackChip(int(i));
    if (i < c.values.size()) {
      EXPECT_EQ(ChipOf(o)->value, c.values[i]);
      EXPECT_FLOAT_EQ(o->localPosition.x, c.xs[i]);
      EXPECT_FLOAT_EQ(o->localPosition.y, content::table::kRackY);
      EXPECT_TRUE(SpriteDrawn(o));
      EXPECT_TRUE(TouchAreaOn(o));
    } else {
      EXPECT_FALSE(SpriteDrawn(o));
      EXPECT_FALSE(TouchAreaOn(o));
      EXPECT_FALSE(o->GetChild(0)->activeSelf());
    }
  }
  engine::GameObject* popup = t.gpc->chipFinishPopUp.get();
  if (!c.values.empty()) {
    EXPECT_NE(TableDriver::StateOf(popup), "Come");
    return;
  }
  EXPECT_EQ(TableDriver::StateOf(popup), "Come");
  EXPECT_TRUE(popup->Find("Root")->activeInHierarchy());
  auto withAmount = [](std::string text, const std::string& amount) {
    // The search goes on behind the inserted amount, so the new text is not scanned again. With
    // "450" and a mark at position 6, the next search starts at 9.
    for (std::size_t at = text.find("..."); at != std::string::npos; at = text.find("...", at + amount.size()))
      text.replace(at, 3, amount);
    return text;
  };
  const std::string video = game::LocalizationManager::GetLocalizedText("watchAndWin", game::TextType::NORMAL);
  const std::string leave = game::LocalizationManager::GetLocalizedText("continueWith", game::TextType::NORMAL);
  // If the text had no mark, the comparison below would hold without any amount being shown.
  ASSERT_NE(video.find("..."), std::string::npos);
  // At level 3 leaving pays 3 * 50 = 150, and the video offers three times that.
  EXPECT_EQ(t.gpc->chipFinishPopUpTextCont->text, withAmount(video, "450"));
  EXPECT_EQ(t.gpc->chipFinishPopUpLeave->text, withAmount(leave, "150"));
}

// 99 and 100 lie on either side of the step where the 100 chip joins and the places move closer
// together. 4.5 lies just under the smallest chip, 5. The names become part of the test names, so
// they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Bankrolls, TableRackTest,
                         ::testing::Values(RackCase{"ThreeChipsBelowHundred", 99, 1, {5, 10, 50}, {-2, 0, 2}},
                                           RackCase{"FourChipsFromHundred",
                                                    100,
                                                    1,
                                                    {5, 10, 50, 100},
                                                    {-2.3f, -0.75f, 0.75f, 2.3f}},
                                           RackCase{"OutOfChipsAtLevelThree", 4.5, 3, {}, {}}),
                         [](const ::testing::TestParamInfo<RackCase>& info) { return std::string(info.param.name); });

TEST(TableRackTest, LeavingTheOutOfChipsPopUpPaysFiftyALevelAndRefillsTheRack) {
  TableDriver t([](game::UltimateController& p) {
    p.chips = 3;
    p.level = 10;
  });
  ASSERT_EQ(TableDriver::StateOf(t.gpc->chipFinishPopUp.get()), "Come");
  engine::GameObject* leave = t.gpc->chipFinishPopUp->Find("Root")->Find("Panel")->Find("LeaveButton");
  ASSERT_NE(leave, nullptr);
  t.TapButton(leave->GetComponent<engine::Button>());
  // 3 chips plus 10 * 50 for level 10.
  EXPECT_DOUBLE_EQ(t.profile->chips, 503);
  // The rack has to be laid out anew from 503, which now reaches the 500 chip and no longer starts
  // at 5.
  const int values[] = {10, 50, 100, 500};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ChipOf(t.RackChip(i))->value, values[i]);
    EXPECT_FLOAT_EQ(t.RackChip(i)->localPosition.x, content::table::kRackX[i]);
    EXPECT_TRUE(SpriteDrawn(t.RackChip(i)));
  }
  EXPECT_FALSE(t.gpc->chipFinishPopUp->Find("Root")->activeSelf());
  auto events = t.ResourceEvents();
  // The gift is reported once and as the 500 paid out, not as the new balance of 503.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip", 500, "Bet", "Bet"}));
}

// With 1000 chips the rack holds 10, 50, 100 and 500.
class TableChipTest : public ::testing::Test {
 protected:
  TableDriver t;
  // Declared after the driver because it reads the driver's profile; members are built in the
  // order they are declared.
  const double start = t.profile->chips;
};

TEST_F(TableChipTest, TapPutsACopyOnTheMainBetNearItsCentre) {
  ASSERT_EQ(ChipOf(t.RackChip(0))->value, 10);
  t.TapRackChip(0);
  t.Seconds(0.6f);  // the chip slides onto the spot
  auto pile = TableDriver::ChipsIn(t.gpc->parentChip.get());
  ASSERT_EQ(pile.size(), 1u);
  engine::Vec3 at = pile[0]->gameObject()->localPosition;
  // A chip lands a little off the centre, so the place is checked against a bound and not a fixed
  // point.
  EXPECT_LE(std::fabs(at.x), 0.34f);
  EXPECT_LE(std::fabs(at.y), 0.34f);
  EXPECT_FLOAT_EQ(at.z, -0.3f);
  EXPECT_TRUE(pile[0]->iAmIn);
  EXPECT_DOUBLE_EQ(t.profile->bet, 10);
  EXPECT_DOUBLE_EQ(t.profile->chips, start - 10);
  EXPECT_EQ(t.profile->chipSortingOrder, 1);
  EXPECT_FALSE(t.profile->istouched);
  EXPECT_EQ(ChipOf(t.RackChip(0))->SortingOrder(), ChipOf(t.RackChip(1))->SortingOrder())
      << "the rack chip keeps its drawing order";
  EXPECT_EQ(t.ResourceEvents(), std::vector<platform::ResourceEvent>{kPlaced10});
}

TEST_F(TableChipTest, CopyDroppedOffBothSpotsFliesBackAndGoes) {
  // Dropped among the player's card places: on the table, on neither spot.
  t.DragRackChip(0, {-2.2f, 1.5f});
  // The drag steps only two frames after the release, so the copy is still in the air here.
  EXPECT_EQ(t.LooseCopies().size(), 1u) << "on its way back";
  t.Seconds(0.6f);
  EXPECT_TRUE(t.LooseCopies().empty());
  EXPECT_DOUBLE_EQ(t.profile->bet, 0);
  EXPECT_DOUBLE_EQ(t.profile->chips, start);
  EXPECT_FALSE(t.profile->istouched);
  // The drop never became a stake, so neither a placing nor a return is reported.
  EXPECT_TRUE(t.ResourceEvents().empty());
}

TEST_F(TableChipTest, DragOntoTheSideBetSpotRaisesTheSideBetOnly) {
  ASSERT_TRUE(t.gpc->chips[5]->activeInHierarchy()) << "six decks offer the side bet";
  ASSERT_TRUE(t.gpc->sideBetCollider->enabled());
  t.DragRackChip(0, content::table::kSideBetPos);
  t.Frames(2);
  EXPECT_DOUBLE_EQ(t.profile->sideBet, 10);
  EXPECT_DOUBLE_EQ(t.profile->bet, 0);
  EXPECT_DOUBLE_EQ(t.profile->chips, start - 10);
  EXPECT_EQ(TableDriver::ChipsIn(t.gpc->parentChipSideBet.get()).size(), 1u);
  EXPECT_FALSE(t.gpc->dealButton->interactable) << "a side bet alone deals nothing";
  EXPECT_EQ(t.ResourceEvents(), std::vector<platform::ResourceEvent>{kPlaced10});
}

TEST_F(TableChipTest, TappingTheTopStackedChipTakesItBack) {
  t.TapRackChip(0);  // 10
  t.TapRackChip(1);  // 50, on top
  t.Seconds(0.6f);
  auto pile = TableDriver::ChipsIn(t.gpc->parentChip.get());
  ASSERT_EQ(pile.size(), 2u);
  // The pile is read in the order of its children, which is not relied on here; the values tell
  // the two chips apart.
  game::Chip* bottom = pile[0]->value == 10 ? pile[0] : pile[1];
  game::Chip* top = pile[0]->value == 50 ? pile[0] : pile[1];
  ASSERT_EQ(top->SortingOrder(), 2);
  ASSERT_TRUE(TouchAreaOn(top->gameObject()));
  // Only the top chip takes touches, so a tap on the pile cannot pull a chip out from underneath.
  ASSERT_FALSE(TouchAreaOn(bottom->gameObject()));
  EXPECT_DOUBLE_EQ(t.profile->bet, 60);

  t.Tap(t.ScreenOf(top->gameObject()));
  // The money moves with the tap, 60 - 50 = 10, while the chip itself is still flying off.
  EXPECT_DOUBLE_EQ(t.profile->bet, 10);
  EXPECT_DOUBLE_EQ(t.profile->chips, start - 10);
  EXPECT_EQ(t.profile->chipSortingOrder, 1);
  EXPECT_FALSE(t.profile->istouched);
  t.Seconds(0.6f);
  EXPECT_EQ(TableDriver::ChipsIn(t.gpc->parentChip.get()).size(), 1u) << "the chip flew off and went";
  // The pointer to the lower chip is still good, but the one to the top chip must not be used any
  // more: its object is gone by now.
  EXPECT_TRUE(TouchAreaOn(bottom->gameObject())) << "the chip below is the top now";
  auto events = t.ResourceEvents();
  ASSERT_EQ(events.size(), 3u);
  // The first two events are the placings; the return is a source of the same 50 that went in.
  EXPECT_EQ(events[2], (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip", 50, "Bet", "SideBet"}));
}

TEST_F(TableChipTest, TwoFingersMoveNoChip) {
  t.world.input.PointerDown(0, t.ScreenOf(t.RackChip(0)));
  // Both fingers go down before a frame is stepped, so no frame sees just one of them on a chip.
  t.world.input.PointerDown(1, t.ScreenOf(t.RackChip(1)));
  t.Frames(2);
  t.world.input.PointerUp(0, t.ScreenOf(t.RackChip(0)));
  t.world.input.PointerUp(1, t.ScreenOf(t.RackChip(1)));
  t.Frames(3);
  EXPECT_TRUE(t.LooseCopies().empty());
  EXPECT_DOUBLE_EQ(t.profile->bet, 0);
  EXPECT_DOUBLE_EQ(t.profile->chips, start);
}

// Once the deal is pressed the stake is the hand's: it can neither be taken
// back while the first cards come nor raised after the player has seen them.
TEST_F(TableChipTest, TheStakeIsFixedOnceTheDealIsPressed) {
  t.TapRackChip(0);  // 10
  t.TapRackChip(1);  // 50, on top
  t.Seconds(0.6f);
  auto pile = TableDriver::ChipsIn(t.gpc->parentChip.get());
  ASSERT_EQ(pile.size(), 2u);
  game::Chip* top = pile[0]->value == 50 ? pile[0] : pile[1];
  t.StackShoe({"AS", "9H", "KD", "7C"});  // a blackjack to be tempted by
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.gpc->_isDealButtonActive);
  // The first tap comes right after the deal is pressed, the time when a player might still want
  // the stake back.
  t.Tap(t.ScreenOf(top->gameObject()));
  EXPECT_DOUBLE_EQ(t.profile->bet, 60) << "a staked chip came off after the deal";
  EXPECT_DOUBLE_EQ(t.profile->chips, start - 60);

  ASSERT_TRUE(t.RunUntil([&] { return t.gpc->playerCards[1] != nullptr; }, 3.0f));
  t.Seconds(0.7f);  // both player cards are face up
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(TouchAreaOn(t.RackChip(i))) << "rack chip " << i << " during the hand";
  t.TapRackChip(3);  // 500
  EXPECT_DOUBLE_EQ(t.profile->bet, 60) << "the bet grew after the cards were seen";
  EXPECT_DOUBLE_EQ(t.profile->chips, start - 60);
  // Ace and king end the hand without the player acting, so it is enough to wait for the result.
  ASSERT_TRUE(t.RunUntil([&] { return t.gpc->_winCond != game::WinCondition::NotSet; }, 4.0f));
  // The 150 is the stake of 60 plus 90 won at three to two, so 1000 - 60 + 150 = 1090. A changed
  // stake would give another sum.
  EXPECT_DOUBLE_EQ(t.profile->chips, start - 60 + 150) << "the blackjack pays on the dealt stake";
}

// The rack offers what the whole bankroll could pay; the free chips decide
// what can still go on the table.
TEST(TableChipAffordTest, AChipWorthMoreThanTheFreeChipsStaysInTheRack) {
  TableDriver t([](game::UltimateController& p) { p.chips = 60; });
  ASSERT_EQ(ChipOf(t.RackChip(2))->value, 50);
  t.TapRackChip(2);
  // 60 - 50 leaves 10 free, yet the 50 chip keeps its place in the rack because the bankroll still
  // counts the stake.
  EXPECT_DOUBLE_EQ(t.profile->chips, 10);
  t.TapRackChip(2);  // at once, before the rack has dimmed
  t.Seconds(0.3f);
  t.TapRackChip(2);
  // The third try goes to the other spot, so the limit is shown to hold for the side bet as well.
  t.DragRackChip(2, content::table::kSideBetPos);
  t.Seconds(0.6f);
  EXPECT_DOUBLE_EQ(t.profile->bet, 50);
  EXPECT_DOUBLE_EQ(t.profile->sideBet, 0);
  EXPECT_DOUBLE_EQ(t.profile->chips, 10);
  EXPECT_EQ(TableDriver::ChipsIn(t.gpc->parentChip.get()).size(), 1u);
  EXPECT_FALSE(TouchAreaOn(t.RackChip(2)));
  EXPECT_EQ(t.RackChip(2)->GetComponent<engine::SpriteRenderer>()->color, (engine::Color{0.68f, 0.68f, 0.68f, 1}));
  // The limit includes equality: 10 free chips still pay for the 10 chip.
  EXPECT_TRUE(TouchAreaOn(t.RackChip(1))) << "10 is still affordable";
}

// The last bet comes back on the table as betting opens, and the free chips
// left cannot pay for the 500 chip: the rack starts to dim it. The player
// takes the chip back at once, before that dimming has been applied; the
// rack must follow the chips the player now holds, not the older reading.
TEST(TableChipAffordTest, AChipTakenBackAtOnceLeavesTheRackUsable) {
  TableDriver t([](game::UltimateController& p) { p.chips = 600; });
  ASSERT_EQ(ChipOf(t.RackChip(3))->value, 500);
  t.TapRackChip(3);
  t.Seconds(0.6f);
  t.StackShoe({"10S", "10H", "10D", "10C"});  // twenty each: a push keeps the 600
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Frames(2);
  t.TapButton(t.gpc->standButton.get());
  ASSERT_TRUE(t.RunUntilBetting(8.0f));
  ASSERT_DOUBLE_EQ(t.profile->bet, 500) << "the last bet is placed again";
  // The push gives back the full 600 and the repeated bet takes 500 of it again.
  ASSERT_DOUBLE_EQ(t.profile->chips, 100);

  auto pile = TableDriver::ChipsIn(t.gpc->parentChip.get());
  ASSERT_EQ(pile.size(), 1u);
  // No frame is stepped between betting opening and this tap, so the dimming begun for 100 free
  // chips is still pending.
  t.Tap(t.ScreenOf(pile[0]->gameObject()));
  ASSERT_DOUBLE_EQ(t.profile->bet, 0) << "the chip came back";
  // Long enough for a late dimming to show, if it were still applied.
  t.Seconds(0.5f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(TouchAreaOn(t.RackChip(i))) << "rack chip " << i << " with 600 free chips";
    EXPECT_EQ(t.RackChip(i)->GetComponent<engine::SpriteRenderer>()->color, (engine::Color{1, 1, 1, 1})) << i;
  }
  t.TapRackChip(3);
  EXPECT_DOUBLE_EQ(t.profile->bet, 500) << "the 500 chip can be bet again";
}

}  // namespace

// Leaving the table with a chip in the hand must not leave the hold behind:
// at the next table every chip can still be picked up.
TEST(TableChipHoldTest, AChipHeldWhenTheTableGoesLetsGo) {
  tabletest::TableDriver t;
  t.TapRackChip(2);
  t.Seconds(0.6f);
  auto staked = tabletest::TableDriver::ChipsIn(t.gpc->parentChip.get());
  ASSERT_FALSE(staked.empty());
  // Read before the press, while the chip still lies in its pile.
  engine::Vec2 chip = t.ScreenOf(staked.back()->gameObject());
  t.world.input.PointerDown(0, chip);
  t.Frames(1);
  t.world.input.PointerMove(0, chip + engine::Vec2{0, -40});
  t.Frames(3);
  // Makes sure that the hold was really set; otherwise the last check would pass without showing
  // anything.
  ASSERT_TRUE(t.profile->istouched) << "the staked chip is in the hand";
  t.PressKey(engine::Key::Escape);  // leaves with the finger still down
  t.world.input.PointerUp(0, chip);
  t.Frames(30);
  ASSERT_EQ(t.world.activeScene(), game::kMenuScene);
  EXPECT_FALSE(t.profile->istouched);
}
