// What the table looks like over a round: the glows under the bets fade
// rather than blink, and the bet spot's ring keeps its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/TableDriver.h"
#include "content/table/TableLayout.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/headless/Offscreen.h"

namespace {

using tabletest::TableDriver;

// The alpha a glow is drawn with: nothing while it or a holder is hidden.
float DrawnAlpha(const engine::GameObject* glow) {
  if (!glow || !glow->activeInHierarchy()) return 0.0f;
  auto* sprite = glow->GetComponent<engine::SpriteRenderer>();
  return sprite ? std::max(sprite->color.a, 0.0f) : 0.0f;
}

TEST(TableLooksTest, TheGlowsFadeOutForTheHandAndBackInForTheNextBet) {
  TableDriver t;
  std::vector<float> main, side;
  t.afterEveryFrame = [&] {
    main.push_back(DrawnAlpha(t.gpc->glowBet.get()));
    side.push_back(DrawnAlpha(t.gpc->glowSideBet.get()));
  };
  // Two rounds: the second glow fade-in follows a whole round, as at a real table.
  for (int round = 0; round < 2; ++round) {
    t.TapRackChip(1);
    t.StackShoe({"10S", "6H", "9D", "10C", "KH"});
    t.TapButton(t.gpc->dealButton.get());
    ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
    t.Frames(2);
    t.TapButton(t.gpc->standButton.get());
    ASSERT_TRUE(t.RunUntilBetting(10.0f));
    t.Seconds(1.0f);
    // The stake left on the spot goes back before the next chip.
    t.Tap(t.ScreenOf(tabletest::TableDriver::ChipsIn(t.gpc->parentChip.get()).at(0)->gameObject()));
  }
  for (auto* alphas : {&main, &side}) {
    SCOPED_TRACE(alphas == &main ? "main bet glow" : "side-bet glow");
    ASSERT_FALSE(alphas->empty());
    EXPECT_GT(alphas->front(), 0.2f) << "shown while bets are open";
    EXPECT_GT(alphas->back(), 0.2f) << "shown again for the next bet";
    EXPECT_TRUE(std::find(alphas->begin(), alphas->end(), 0.0f) != alphas->end())
        << "gone while the hand is played";
    float biggest = 0;
    for (std::size_t i = 1; i < alphas->size(); ++i)
      biggest = std::max(biggest, std::abs((*alphas)[i] - (*alphas)[i - 1]));
    EXPECT_LT(biggest, 0.05f) << "the glow's alpha jumped from one frame to the next";
  }
}

TEST(TableLooksTest, TheBetRingKeepsItsSizeFromOneBetToTheNext) {
  TableDriver t;
  engine::GameObject* ring = t.gpc->chips.at(4).get();
  ASSERT_EQ(ring->name, "Bet");
  const engine::Vec3 first = ring->localScale;
  t.TapRackChip(1);
  t.StackShoe({"10S", "6H", "9D", "10C", "KH"});
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
  t.Frames(2);
  t.TapButton(t.gpc->standButton.get());
  ASSERT_TRUE(t.RunUntilBetting(10.0f));
  t.Seconds(1.0f);
  EXPECT_NEAR(ring->localScale.x, first.x, 1e-4f);
  EXPECT_NEAR(ring->localScale.y, first.y, 1e-4f);
}

// The most one colour channel changes over a small patch of two frames.
int LargestChange(const std::uint32_t* a, const std::uint32_t* b, engine::Vec2 screen) {
  const int cx = int(screen.x), cy = engine::kScreenHeight - int(screen.y);  // rows from the top
  int most = 0;
  for (int y = cy - 3; y <= cy + 3; ++y)
    for (int x = cx - 3; x <= cx + 3; ++x) {
      if (x < 0 || y < 0 || x >= engine::kScreenWidth || y >= engine::kScreenHeight) continue;
      const std::uint32_t p = a[y * engine::kScreenWidth + x], q = b[y * engine::kScreenWidth + x];
      for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
    }
  return most;
}

// A chip paid out or taken flies off the table under the balance and the
// buttons: where one lies under them, they show at most a trace of it.
TEST(TableLooksTest, ChipsFlyingOffPassUnderTheBalanceAndTheButtons) {
  struct Case {
    const char* name;
    std::vector<std::string_view> shoe;  // the player stands on it
  } cases[] = {
      {"paid: down past the buttons", {"10S", "6H", "9D", "10C", "KH"}},
      {"taken: up past the balance", {"10S", "9H", "7D", "10C"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t;
    t.TapRackChip(2);
    t.StackShoe(c.shoe);
    t.TapButton(t.gpc->dealButton.get());
    ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
    t.Frames(2);
    t.TapButton(t.gpc->standButton.get());
    ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 10.0f));
    std::vector<engine::GameObject*> controls = {t.gpc->chipText->gameObject()->parent()};
    for (auto* b : {&t.gpc->hitButton, &t.gpc->standButton, &t.gpc->doubleButton, &t.gpc->splitButton,
                    &t.gpc->surrenderButton})
      controls.push_back((*b)->gameObject());
    std::vector<engine::GameObject*> flying;
    for (auto* chip : TableDriver::ChipsIn(t.gpc->parentChip.get())) flying.push_back(chip->gameObject());
    ASSERT_FALSE(flying.empty());
    engine::OffscreenRenderer with, without;
    int seen = 0;
    for (int frame = 0; frame < 90; ++frame) {
      t.Frames(1);
      for (auto* chip : flying) {
        if (chip->destroyed() || !chip->activeInHierarchy()) continue;
        const engine::Vec2 screen = t.ScreenOf(chip);
        const engine::Vec2 canvas = engine::ScreenToCanvas(screen);
        for (auto* control : controls) {
          auto* rect = control->GetComponent<engine::RectTransform>();
          // Well inside: the pictures' rounded edges let the felt show.
          const bool inside = rect && rect->Contains(canvas + engine::Vec2{20, 20}) &&
                              rect->Contains(canvas - engine::Vec2{20, 20});
          if (!control->activeInHierarchy() || !inside) continue;
          // Drawn without it (switching it off would stop its flight).
          auto* sprite = chip->GetComponent<engine::SpriteRenderer>();
          with.Render(t.world);
          const float alpha = sprite->color.a;
          sprite->color.a = 0;
          without.Render(t.world);
          sprite->color.a = alpha;
          ++seen;
          EXPECT_LE(LargestChange(with.pixels(), without.pixels(), screen), 64)
              << "a chip shows over " << control->name << " at frame " << frame;
        }
      }
    }
    EXPECT_GT(seen, 0) << "no chip passed a control";
  }
}

}  // namespace

namespace {

// Rectangles on the canvas (reference pixels from the centre, y up).
struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
  float MiddleX() const { return 0.5f * (left + right); }
  float MiddleY() const { return 0.5f * (bottom + top); }
};

Box CanvasBox(const engine::GameObject* o) {
  auto* rect = o->GetComponent<engine::RectTransform>();
  const engine::Vec3 p = o->position(), s = o->lossyScale();
  const float w = rect->size.x * s.x, h = rect->size.y * s.y;
  return {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
}

// A card as drawn: 240 x 348 px at scale 1, 100 px a unit.
Box CardBox(const TableDriver& t, const engine::GameObject* card) {
  const engine::Vec3 p = card->position(), s = card->lossyScale();
  const engine::Vec2 c = engine::ScreenToCanvas(t.ScreenOfTable({p.x, p.y}));
  const float ppu = 192.0f, w = 2.4f * s.x * ppu, h = 3.48f * s.y * ppu;
  return {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
}

std::vector<Box> HandBoxes(const TableDriver& t, const std::array<engine::Ref<engine::GameObject>, 7>& hand) {
  std::vector<Box> out;
  for (auto& card : hand) {
    if (!card) break;
    out.push_back(CardBox(t, card.get()));
  }
  return out;
}

Box Around(const std::vector<Box>& boxes) {
  Box b = boxes.at(0);
  for (const Box& o : boxes)
    b = {std::min(b.left, o.left), std::min(b.bottom, o.bottom), std::max(b.right, o.right),
         std::max(b.top, o.top)};
  return b;
}

// Each total stands by its own cards: beside the last one, clear of every
// card, the hole card included, and nearer its own hand than the other.
TEST(TableLooksTest, EachTotalStandsBesideItsOwnCards) {
  TableDriver t;
  t.TapRackChip(2);
  t.StackShoe({"9S", "6H", "2D", "10C", "KH", "5S"});
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
  t.Frames(2);
  t.TapButton(t.gpc->hitButton.get());
  t.Seconds(1.2f);
  ASSERT_TRUE(t.gpc->scorePlayer->activeInHierarchy() && t.gpc->scoreDealer->activeInHierarchy());
  const Box player = CanvasBox(t.gpc->scorePlayer.get()), dealer = CanvasBox(t.gpc->scoreDealer.get());
  const auto playerCards = HandBoxes(t, t.gpc->playerCards), dealerCards = HandBoxes(t, t.gpc->dealerCards);
  for (const Box& card : playerCards) {
    EXPECT_FALSE(player.Overlaps(card));
    EXPECT_FALSE(dealer.Overlaps(card));
  }
  for (const Box& card : dealerCards) {
    EXPECT_FALSE(player.Overlaps(card));
    EXPECT_FALSE(dealer.Overlaps(card)) << "the dealer's total covers a card";
  }
  const Box mine = Around(playerCards), theirs = Around(dealerCards);
  EXPECT_TRUE(player.MiddleY() > mine.bottom && player.MiddleY() < mine.top)
      << "level with the player's cards";
  EXPECT_TRUE(dealer.MiddleY() > theirs.bottom && dealer.MiddleY() < theirs.top)
      << "level with the dealer's cards";
  EXPECT_LT(player.left - mine.right, 40.0f) << "right beside the player's last card";
  EXPECT_LT(dealer.left - theirs.right, 40.0f) << "right beside the dealer's last card";
}

// After a split each hand's total sits under that hand and its stake under
// that hand's chips; the hand in play is lit; the main bet's plate, which
// would tell only one stake, steps out; nothing of the right hand's stake
// lies on a side-bet spot that can still be seen.
TEST(TableLooksTest, SplitHandsShowTheirOwnTotalsAndStakesAndTheHandInPlayIsLit) {
  TableDriver t;
  t.TapRackChip(2);  // 100
  t.StackShoe({"8S", "6H", "8D", "10C", "3S", "2H", "KH", "9D", "KD"});
  engine::GameObject* spot = t.gpc->chips.at(5).get();
  auto* spotSprite = spot->GetComponent<engine::SpriteRenderer>();
  int overlapsSeen = 0;
  t.afterEveryFrame = [&] {
    if (!t.gpc->parentChip2 || spotSprite->color.a <= 0.0f || !spot->activeInHierarchy()) return;
    const engine::Vec3 c = spot->position();
    for (auto* chip : TableDriver::ChipsIn(t.gpc->parentChip2.get())) {
      const engine::Vec3 p = chip->gameObject()->position();
      const float reach = 0.4375f + 0.2f;  // the spot's radius and a chip's, table units
      if ((engine::Vec2{p.x, p.y} - engine::Vec2{c.x, c.y}).Length() < reach) ++overlapsSeen;
    }
  };
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(game::GameState::FirstDeal, 4.0f));
  t.Frames(2);
  t.TapButton(t.gpc->splitButton.get());
  t.Seconds(1.3f);

  auto* mark = t.world.FindObject("ActiveHandMark");
  ASSERT_NE(mark, nullptr);
  auto lit = [&](const std::array<engine::Ref<engine::GameObject>, 7>& hand) {
    const Box around = Around(HandBoxes(t, hand));
    const float x = engine::ScreenToCanvas(t.ScreenOf(mark)).x;
    return mark->GetComponent<engine::SpriteRenderer>()->color.a > 0.5f && x > around.left &&
           x < around.right;
  };
  auto underItsHand = [&](engine::GameObject* label,
                          const std::array<engine::Ref<engine::GameObject>, 7>& hand) {
    const Box l = CanvasBox(label), around = Around(HandBoxes(t, hand));
    return l.MiddleX() > around.left && l.MiddleX() < around.right && l.top < around.bottom + 30 &&
           l.bottom > around.bottom - 120;
  };
  EXPECT_TRUE(lit(t.gpc->playerCards)) << "the left hand is played first";
  EXPECT_TRUE(underItsHand(t.gpc->scorePlayer.get(), t.gpc->playerCards));
  EXPECT_TRUE(underItsHand(t.gpc->scoreSplitPlayer.get(), t.gpc->splitPlayerCards));
  EXPECT_FALSE(t.gpc->chipCount->activeInHierarchy()) << "the main bet's plate steps out";
  auto* left = t.world.FindObject("LeftStakeValue");
  auto* right = t.world.FindObject("RightStakeValue");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->GetComponent<engine::Text>()->text, "100");
  EXPECT_EQ(right->GetComponent<engine::Text>()->text, "100");
  // Each stake under its own chips: the left one left of the right one, both under the hands.
  const Box leftStake = CanvasBox(left->parent()), rightStake = CanvasBox(right->parent());
  EXPECT_LT(leftStake.MiddleX(), 0.0f);
  EXPECT_GT(rightStake.MiddleX(), 0.0f);

  t.TapButton(t.gpc->doubleButton.get());  // the left hand: 8 3 K
  t.Seconds(2.2f);
  EXPECT_EQ(left->GetComponent<engine::Text>()->text, "200") << "a doubled stake shows its new amount";
  EXPECT_TRUE(lit(t.gpc->splitPlayerCards)) << "the right hand is in play";
  EXPECT_TRUE(underItsHand(t.gpc->scoreSplitPlayer.get(), t.gpc->splitPlayerCards));
  t.TapButton(t.gpc->doubleButton.get());  // the right hand: 8 2 9
  t.Seconds(1.5f);
  EXPECT_EQ(right->GetComponent<engine::Text>()->text, "200");
  EXPECT_LT(mark->GetComponent<engine::SpriteRenderer>()->color.a, 0.1f)
      << "no hand is lit while the dealer plays";
  ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 10.0f));
  EXPECT_EQ(overlapsSeen, 0) << "a chip of the right hand lay on the side-bet spot";
}

// The main bet's amount stays in sight through the hand and follows a double;
// the side bet's shows under its spot until it is settled.
TEST(TableLooksTest, TheStakesStayInSightThroughTheHand) {
  TableDriver t([](game::UltimateController& p) { p.deckCount = 6; });
  t.DragRackChip(0, content::table::kSideBetPos);  // 10 on the side bet
  t.TapRackChip(2);                                // 100 on the main bet
  auto* side = t.world.FindObject("SideStakeValue");
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->GetComponent<engine::Text>()->text, "10");
  t.StackShoe({"6S", "7H", "5D", "10C", "KH", "4S"});
  t.TapButton(t.gpc->dealButton.get());
  bool hidden = false;
  t.afterEveryFrame = [&] {
    if (t.gpc->roundsSettled() == 0 && !t.gpc->chipCount->activeInHierarchy()) hidden = true;
  };
  ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
  t.Frames(2);
  EXPECT_FALSE(side->activeInHierarchy()) << "settled before the first decision";
  EXPECT_EQ(t.gpc->chipCountValue->text, "100");
  t.TapButton(t.gpc->doubleButton.get());
  t.Seconds(0.5f);
  EXPECT_EQ(t.gpc->chipCountValue->text, "200");
  ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 10.0f));
  EXPECT_FALSE(hidden) << "the bet's plate went away during the hand";
  // Aside while the hand is played, clear of the outcome banner.
  const Box plate = CanvasBox(t.gpc->chipCount.get());
  t.Seconds(0.3f);
  for (const char* banner : {"Banners/Win"}) {
    auto* b = t.gpc->canvas->Find(banner);
    ASSERT_NE(b, nullptr);
    if (b->activeInHierarchy()) {
      EXPECT_FALSE(CanvasBox(b).Overlaps(plate));
    }
  }
  EXPECT_FALSE(CanvasBox(t.gpc->bustAnim->Find("BustBanner")).Overlaps(plate));
}

}  // namespace
