// What the table looks like over a round: the glows under the bets fade
// rather than blink, and the bet spot's ring keeps its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/TableDriver.h"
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
