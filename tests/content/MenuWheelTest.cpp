// The daily gift on the real main menu, played by taps: the wheel button
// opens the wheel, a real spin pays its prize once (the wallet's ledger
// agrees), and the button counts down to the next spin afterwards; the back
// key closes the wheel as collecting does; the level-up popup's double button
// waits for a video.
#include <gtest/gtest.h>

#include <string>

#include "content/MenuDriver.h"
#include "engine/Screen.h"
#include "engine/headless/Offscreen.h"
#include "game/menu/DailyGift.h"
#include "game/menu/Rotate.h"
#include "game/menu/rules/WheelPrizes.h"

namespace {

using menutest::MenuDriver;

struct MenuWheel {
  MenuDriver& m;
  game::DailyGift* gift() const { return m.menu->gift.get(); }
  engine::GameObject* popup() const { return m.world.FindObject("WheelPopUp")->Find("Root"); }
  game::Rotate* rotate() const { return gift()->wheelColor->GetComponent<game::Rotate>(); }
  engine::GameObject* button(const char* path) const { return popup()->Find(path); }
};

TEST(MenuWheelTest, ARealSpinOnTheMenuPaysItsPrizeOnceAndTheCountdownFollows) {
  MenuDriver m([](game::UltimateController& p) {
    p.level = 3;
    p.exp = 120;  // exactly level 3: no level-up
  });
  MenuWheel w{m};
  ASSERT_NE(w.gift(), nullptr) << "the menu hands its video purposes to the gift";
  const game::DateTime clock = game::LocalDateTime({2026, 3, 10, 10, 0, 0});
  w.gift()->now = [clock] { return clock; };
  m.Frames(2);
  ASSERT_TRUE(w.gift()->wheelButton->interactable);
  EXPECT_EQ(w.gift()->timeText->text, "Spin Now!");
  const double before = m.profile->chips;

  m.Tap("WheelButton");
  ASSERT_TRUE(w.popup()->activeSelf());
  EXPECT_TRUE(m.profile->giftTaken);
  m.Seconds(1.8f);
  m.Tap(m.ScreenOf(w.button("StopPassive/StopButton")));
  ASSERT_TRUE(m.RunUntil([&] { return w.rotate()->prizeWaiting(); }, 10.0f));
  const std::int32_t prize = game::WheelPrizes(3)[std::size_t(w.rotate()->wonLabel())];
  ASSERT_GT(prize, 0);
  m.Seconds(1.0f);
  ASSERT_TRUE(w.button("WinPanel")->activeInHierarchy());

  m.Tap(m.ScreenOf(w.button("WinPanel/CollectButton")));
  m.Seconds(1.0f);
  EXPECT_FALSE(w.popup()->activeSelf());
  EXPECT_DOUBLE_EQ(m.profile->chips, before + prize) << "paid once, by the button or the closing event";
  EXPECT_DOUBLE_EQ(m.profile->ledger.credited, prize);

  // The button counts down the day from the spin.
  w.gift()->now = [clock] { return game::DateTime{clock.ticks + 3600 * game::kTicksPerSecond}; };
  m.Frames(2);
  EXPECT_FALSE(w.gift()->wheelButton->interactable);
  EXPECT_EQ(w.gift()->timeText->text, "22:59") << "whole hours and minutes left to the next spin";
  m.Tap("WheelButton");
  EXPECT_FALSE(w.popup()->activeSelf()) << "no second spin the same day";
  EXPECT_DOUBLE_EQ(m.profile->chips, before + prize);
}

TEST(MenuWheelTest, TheBackKeyClosesTheWheelAsCollectingDoes) {
  MenuDriver m([](game::UltimateController& p) {
    p.level = 3;
    p.exp = 120;
  });
  MenuWheel w{m};
  const double before = m.profile->chips;
  m.Tap("WheelButton");
  m.Seconds(1.8f);
  m.Tap(m.ScreenOf(w.button("StopPassive/StopButton")));
  ASSERT_TRUE(m.RunUntil([&] { return w.rotate()->prizeWaiting(); }, 10.0f));
  const std::int32_t prize = game::WheelPrizes(3)[std::size_t(w.rotate()->wonLabel())];
  m.Seconds(1.0f);
  m.Back();
  m.Seconds(1.0f);
  EXPECT_FALSE(w.popup()->activeSelf());
  EXPECT_FALSE(m.ExitPromptShown()) << "the back key answered the wheel, not the screen";
  EXPECT_DOUBLE_EQ(m.profile->chips, before + prize);
}

// The frame is drawn again only where it changed (the shine's rays only
// where their edges passed, the wheel's box less its clear corners): frame
// after frame it must equal the whole screen drawn afresh, through the fast
// spin and the filtered run-down to the wheel at rest.
TEST(MenuWheelTest, ASpinDrawnInPartsFrameByFrameIsTheWholeScreenDrawnAfresh) {
  MenuDriver m([](game::UltimateController& p) {
    p.level = 3;
    p.exp = 120;
  });
  MenuWheel w{m};
  const game::DateTime clock = game::LocalDateTime({2026, 3, 10, 10, 0, 0});
  w.gift()->now = [clock] { return clock; };
  m.Frames(2);
  engine::OffscreenRenderer kept;
  kept.Render(m.world);
  m.Tap("WheelButton");
  ASSERT_TRUE(w.popup()->activeSelf());
  int compared = 0;
  auto differing = [&] {
    engine::OffscreenRenderer fresh;
    fresh.Render(m.world);
    int n = 0;
    for (int i = 0; i < engine::kScreenWidth * engine::kScreenHeight; ++i)
      n += (kept.pixels()[i] & 0xFFFFFFu) != (fresh.pixels()[i] & 0xFFFFFFu);
    ++compared;
    return n;
  };
  bool stopped = false;
  for (int frame = 0; frame < 900 && !w.rotate()->prizeWaiting(); ++frame) {
    m.Frames(1);
    kept.Render(m.world);
    // Past the pop-in: a picture growing is drawn roughly until it rests.
    if (frame % 45 == 7 && frame > 45) {
      ASSERT_EQ(differing(), 0) << "frame " << frame;
    }
    if (frame == 110) {
      m.Tap(m.ScreenOf(w.button("StopPassive/StopButton")));
      stopped = true;
    }
  }
  EXPECT_TRUE(stopped && w.rotate()->prizeWaiting()) << "the wheel came to rest";
  EXPECT_EQ(differing(), 0) << "at rest, drawn smooth";
  EXPECT_GE(compared, 6);
}

TEST(MenuWheelTest, TheLevelUpDoubleWaitsForAVideo) {
  MenuDriver m([](game::UltimateController& p) {
    p.level = 1;
    p.exp = 100000;
  });
  engine::GameObject* popup = m.menu->canvas->Find("LevelUpPopUp");
  ASSERT_TRUE(popup && popup->activeSelf());
  auto* twice = popup->Find("Panel/DoubleButton")->GetComponent<engine::Button>();
  EXPECT_FALSE(twice->interactable) << "no video loaded yet";
}

}  // namespace
