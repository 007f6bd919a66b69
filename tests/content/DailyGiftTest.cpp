// The daily gift played by taps in its own scene: a real spin of the wheel on
// its Box2D body that comes to rest in time and pays the prize of the sector
// under the pointer, once, as won or doubled by a video; the countdown and
// the 24-hour reset with the clock set by the test; the spin reminder; and
// the watch-and-earn bonus, paid once per watched video.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/WheelDriver.h"
#include "game/menu/rules/DailySpin.h"
#include "game/menu/rules/WheelPrizes.h"
#include "game/profile/SaveFile.h"

namespace {

using wheeltest::WheelDriver;

void Later(WheelDriver& w, int hours, int minutes, int seconds = 0) {
  w.clock.ticks += (std::int64_t(hours) * 3600 + minutes * 60 + seconds) * game::kTicksPerSecond;
  w.Frames(1);
}

TEST(DailyGiftTest, ARealSpinComesToRestInTimeAndPaysTheSectorUnderThePointer) {
  WheelDriver w([](game::UltimateController& p) { p.level = 3; });
  ASSERT_TRUE(w.pieces.gift->wheelButton->interactable);
  w.Tap(w.pieces.wheelButton);
  ASSERT_TRUE(w.Popup()->activeSelf());
  EXPECT_TRUE(w.profile->giftTaken);
  EXPECT_EQ(w.pieces.rotate->text->text, "20");
  EXPECT_EQ(w.pieces.rotate->text8->text, "600");
  auto* body = w.pieces.gift->wheelColor->GetComponent<engine::RigidBody2D>();
  w.Seconds(2.0f);
  EXPECT_GT(std::fabs(body->angularVelocity()), 300.0f) << "driven to speed";
  EXPECT_TRUE(w.pieces.rotate->stopPassive->activeSelf());
  w.Tap(w.pieces.stopButton);
  EXPECT_FALSE(w.pieces.rotate->stopPassive->activeSelf());
  // The angle over the last second before the prize is read: the wheel stands still.
  std::vector<float> angles;
  ASSERT_TRUE(w.RunUntil(
      [&] {
        angles.push_back(w.pieces.gift->wheelColor->localEulerAngles.z);
        return w.pieces.rotate->prizeWaiting();
      },
      10.0f));
  ASSERT_GT(angles.size(), 60u);
  const float settled = angles[angles.size() - 60];
  EXPECT_NEAR(angles.back(), settled, 0.5f) << "at rest a second before the prize is read";
  const int label = game::WheelLabelAt(angles.back());
  EXPECT_EQ(w.pieces.rotate->wonLabel(), label);
  const std::int32_t prize = game::WheelPrizes(3)[std::size_t(label)];
  EXPECT_EQ(w.profile->spinAdChip, prize);
  EXPECT_EQ(w.pieces.rotate->textReward->text, std::to_string(prize));
  EXPECT_EQ(w.pieces.rotate->textReward2->text, std::to_string(2 * prize));
  w.Seconds(1.0f);
  ASSERT_TRUE(w.WinPanel()->activeInHierarchy());
  EXPECT_TRUE(body->freezeRotation);
  EXPECT_FLOAT_EQ(w.pieces.rotate->pinFake->localEulerAngles.z, w.pieces.rotate->pin->localEulerAngles.z);

  // Collect: the button pays, the closing animation's event finds it paid.
  w.Tap(w.pieces.collectButton);
  w.Seconds(1.0f);
  EXPECT_DOUBLE_EQ(w.profile->chips, 1000 + prize);
  EXPECT_FALSE(w.Popup()->activeSelf());
  const auto events = w.ResourceEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip", float(prize),
                                                "SpinWheel", "SpinWheel"}));
  EXPECT_DOUBLE_EQ(game::ReadSaveFile(w.dir.path()).data.chips, 1000 + prize) << "every credit is saved";
  EXPECT_FALSE(w.pieces.rotate->enabled()) << "WheelGo";
}

TEST(DailyGiftTest, TheDoubledPrizeIsPaidOnceWhicheverCreditStepsRun) {
  WheelDriver w;
  auto* ad = w.VideoReady();
  w.Spin();
  w.Seconds(1.0f);
  const std::int32_t prize = w.profile->spinAdChip;
  ASSERT_GT(prize, 0);
  ASSERT_TRUE(w.pieces.doubleButton->interactable);
  w.Tap(w.pieces.doubleButton);
  ASSERT_EQ(ad->shows, 1);
  testsupport::ScriptedAdService::FromAnotherThread([&] {
    ad->EarnReward();
    ad->Close();
  });
  w.Frames(1);
  EXPECT_DOUBLE_EQ(w.profile->chips, 1000 + 2 * prize);
  // The closing state's credit event, a collect and a late second delivery pay nothing more.
  w.Seconds(1.0f);
  w.pieces.gift->WheelAddChip();
  w.pieces.gift->HandleSpin();
  EXPECT_DOUBLE_EQ(w.profile->chips, 1000 + 2 * prize);
  EXPECT_FALSE(w.Popup()->activeSelf());
  const auto events = w.ResourceEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip", float(2 * prize),
                                                "Ads", "SpinWheel"}));
}

TEST(DailyGiftTest, AVideoClosedEarlyLeavesThePlainPrizeToCollect) {
  WheelDriver w;
  auto* ad = w.VideoReady();
  w.Spin();
  w.Seconds(1.0f);
  const std::int32_t prize = w.profile->spinAdChip;
  w.Tap(w.pieces.doubleButton);
  ad->Close();
  w.Frames(2);
  EXPECT_DOUBLE_EQ(w.profile->chips, 1000);
  ASSERT_TRUE(w.WinPanel()->activeInHierarchy());
  w.Tap(w.pieces.collectButton);
  w.Seconds(1.0f);
  EXPECT_DOUBLE_EQ(w.profile->chips, 1000 + prize);
}

TEST(DailyGiftTest, TheCountdownRunsFromTheSpinAndTheSpinReturnsAfterADay) {
  WheelDriver w;
  EXPECT_EQ(w.pieces.gift->timeText->text, "Spin Now!");
  EXPECT_EQ(w.pieces.gift->timeText->fontSize, 20.0f);
  w.Spin();
  w.Tap(w.pieces.collectButton);
  w.Seconds(1.0f);
  EXPECT_EQ(w.pieces.gift->timeText->text, "23:59");
  EXPECT_EQ(w.pieces.gift->timeText->fontSize, 25.0f);
  EXPECT_FALSE(w.pieces.gift->wheelButton->interactable);
  EXPECT_FLOAT_EQ(w.pieces.gift->wheel->color.r, 0.68f);
  Later(w, 2, 5);
  EXPECT_EQ(w.pieces.gift->timeText->text, "21:54");
  Later(w, 21, 54, 30);  // 23:59:30 after the spin
  EXPECT_EQ(w.pieces.gift->timeText->text, "0:0");
  EXPECT_TRUE(w.profile->giftTaken);
  Later(w, 0, 0, 30);  // a day after the spin
  w.Frames(1);
  EXPECT_FALSE(w.profile->giftTaken);
  EXPECT_EQ(w.pieces.gift->timeText->text, "Spin Now!");
  EXPECT_TRUE(w.pieces.gift->wheelButton->interactable);
  EXPECT_EQ(w.pieces.gift->spinAnim->currentState(), "SpinReady");

  // A second spin in the same menu turns again and pays its own prize.
  const double before = w.profile->chips;
  w.Spin(2.7f);
  w.Seconds(1.0f);
  const std::int32_t second = w.profile->spinAdChip;
  w.Tap(w.pieces.collectButton);
  w.Seconds(1.0f);
  EXPECT_DOUBLE_EQ(w.profile->chips, before + second);
}

TEST(DailyGiftTest, AClockSetBackNeverLocksTheSpinForMoreThanADay) {
  WheelDriver w;
  w.Spin();
  w.Tap(w.pieces.collectButton);
  Later(w, 3, 0);
  EXPECT_EQ(w.pieces.gift->timeText->text, "20:59");
  // The player sets the clock back a week: the wait counts from now.
  Later(w, -24 * 7, 0);
  EXPECT_EQ(w.pieces.gift->timeText->text, "23:59");
  Later(w, 23, 59, 59);
  EXPECT_TRUE(w.profile->giftTaken);
  Later(w, 0, 0, 1);
  w.Frames(1);
  EXPECT_FALSE(w.profile->giftTaken) << "24 hours of the player's time after the clock went back";
}

TEST(DailyGiftTest, ASavedStartFarAheadIsLoggedAndCountedFromNow) {
  WheelDriver w([](game::UltimateController& p) {
    p.giftTaken = true;
    p.time = game::LocalDateTime({9999, 12, 31, 23, 0, 0});
  });
  w.Frames(2);
  EXPECT_EQ(w.pieces.gift->timeText->text, "23:59");
  EXPECT_EQ(w.profile->time, w.clock);
  Later(w, 24, 0);
  w.Frames(1);
  EXPECT_FALSE(w.profile->giftTaken);
}

TEST(DailyGiftTest, StartingTheSpinSchedulesTheDayReminderOnlyWhenAllowed) {
  for (bool allowed : {true, false}) {
    WheelDriver w([&](game::UltimateController& p) { p.notifications = allowed; });
    // An earlier reminder is pending.
    w.reminders->Schedule({std::chrono::minutes(10), "BLACKJACK", "earlier", {}, {}});
    w.reminders->cancels = 0;
    w.Tap(w.pieces.wheelButton);
    if (allowed) {
      EXPECT_EQ(w.reminders->cancels, 1);
      ASSERT_EQ(w.reminders->scheduled.size(), 1u);
      const auto& r = w.reminders->scheduled[0];
      EXPECT_EQ(r.delay, std::chrono::hours(24));
      EXPECT_EQ(r.title, "BLACKJACK");
      EXPECT_EQ(r.message, "Your daily spin is ready! Spin the wheel and win chips.");
      EXPECT_EQ(r.smallIcon, platform::NotificationIcon::Bell);
    } else {
      EXPECT_EQ(w.reminders->cancels, 0);
      ASSERT_EQ(w.reminders->scheduled.size(), 1u);
      EXPECT_EQ(w.reminders->scheduled[0].message, "earlier") << "earlier reminders stay pending";
    }
    // A second tap while the wheel is up starts nothing.
    w.pieces.gift->Collect();
    EXPECT_LE(w.reminders->cancels, 1);
  }
}

TEST(DailyGiftTest, TheWatchAndEarnBonusIsPaidOncePerWatchedVideo) {
  WheelDriver w([](game::UltimateController& p) { p.level = 7; });
  EXPECT_EQ(w.pieces.gift->rewAdText->text, "Not Available");
  auto* ad = w.VideoReady();
  EXPECT_EQ(w.pieces.gift->rewAdText->text, "Watch & Earn") << "RewAdButtonActivate";
  w.Tap(w.pieces.watchAndEarn);
  ASSERT_EQ(ad->shows, 1);
  ad->EarnReward();
  ad->Close();
  w.Frames(1);
  EXPECT_EQ(w.pieces.gift->rewAdText->text, "Not Available");
  EXPECT_FALSE(w.pieces.gift->rewAdButton->interactable);
  EXPECT_EQ(w.mainPanel->GetComponent<engine::Animator>()->currentState(), "ReklamIdleActive");
  w.Seconds(0.3f);
  // A tap on the flying chips takes them at once; the state's event then finds them paid.
  w.Tap(w.pieces.watchAndEarn->Find("Indicator"));
  w.Seconds(1.5f);
  w.pieces.gift->ReklamAddChip();
  EXPECT_DOUBLE_EQ(w.profile->chips, 1000 + 350);
  const auto events = w.ResourceEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0],
            (platform::ResourceEvent{platform::ResourceFlow::Source, "Chip", 350, "Ads", "MainMenuAd"}));
  // The button stays off: a later video needs a later visit of the menu.
  w.VideoReady();
  EXPECT_FALSE(w.pieces.gift->rewAdButton->interactable);
}

}  // namespace
