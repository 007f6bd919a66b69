// The menu's rewarded videos, played by taps on the real menu against a
// service the test plays: the watch-and-earn bonus and the doubled level-up
// bonus, each paid once through the wallet and saved, nothing for a video
// closed early, and no double offered while no video is loaded.
#include <gtest/gtest.h>

#include <memory>

#include "content/MenuDriver.h"
#include "content/menu/DailyGiftView.h"
#include "content/shared/RewardedVideo.h"
#include "game/ScriptedAdService.h"
#include "game/localization/LocalizationManager.h"
#include "game/menu/DailyGift.h"
#include "game/profile/SaveFile.h"

namespace {

using menutest::MenuDriver;
using testsupport::ScriptedAdService;

struct ScriptedMenu {
  explicit ScriptedMenu(const std::function<void(game::UltimateController&)>& more = {})
      : m([&](game::UltimateController& p) {
          if (more) more(p);
          content::AddAdController(p.world(), service, "unit-1");
        }) {}
  // Initialised, with a video loaded and handed over.
  testsupport::ScriptedAd* VideoReady() {
    service->CompleteInitialize();
    m.Frames(1);
    auto* ad = service->LoadSucceeds();
    m.Frames(2);
    return ad;
  }
  engine::Button* WatchButton() {
    return m.Object(content::menu::kWatchAndEarnName)->GetComponent<engine::Button>();
  }
  std::string WatchLabel() { return m.menu->gift->rewAdText->text; }
  void Watch(testsupport::ScriptedAd* ad) {
    ScriptedAdService::FromAnotherThread([&] {
      ad->Open();
      ad->EarnReward();
      ad->Close();
    });
  }
  std::shared_ptr<ScriptedAdService> service = std::make_shared<ScriptedAdService>();
  MenuDriver m;
};

std::string Localized(const char* key) {
  return game::LocalizationManager::GetLocalizedText(key, game::TextType::NORMAL);
}

TEST(MenuVideoTest, AWatchedVideoPaysTheBonusOnceAndTheButtonGoesQuiet) {
  ScriptedMenu s([](game::UltimateController& p) {
    p.level = 3;
    p.exp = 150;  // level 3 already announced
    p.chips = 1000;
  });
  MenuDriver& m = s.m;
  EXPECT_EQ(s.WatchLabel(), Localized("notAvail"));
  auto* ad = s.VideoReady();
  EXPECT_EQ(s.WatchLabel(), Localized("watchAndEarn"));
  m.Tap(content::menu::kWatchAndEarnName);
  ASSERT_EQ(ad->shows, 1);
  s.Watch(ad);
  m.Seconds(3.0f);  // the chips fly up and are taken
  EXPECT_DOUBLE_EQ(m.profile->chips, 1000 + 3 * 50);
  EXPECT_FALSE(s.WatchButton()->interactable);
  EXPECT_EQ(s.WatchLabel(), Localized("notAvail"));
  // Tapping the chips once more, or the quiet button, pays nothing more.
  m.menu->gift->ReklamAddChip();
  m.Tap(content::menu::kWatchAndEarnName);
  m.Frames(2);
  EXPECT_DOUBLE_EQ(m.profile->chips, 1150);
  EXPECT_DOUBLE_EQ(game::ReadSaveFile(m.dir.path()).data.chips, 1150) << "every credit is saved at once";
}

TEST(MenuVideoTest, AVideoClosedEarlyPaysNothing) {
  ScriptedMenu s([](game::UltimateController& p) { p.chips = 1000; });
  MenuDriver& m = s.m;
  auto* ad = s.VideoReady();
  m.Tap(content::menu::kWatchAndEarnName);
  ad->Close();
  m.Seconds(3.0f);
  EXPECT_DOUBLE_EQ(m.profile->chips, 1000);
  EXPECT_EQ(s.service->loadCalls, 2) << "the next video is asked for at once";
}

TEST(MenuVideoTest, TheLevelUpDoubleIsOfferedOnceAVideoIsLoadedAndPaysTwiceTheBonus) {
  ScriptedMenu s([](game::UltimateController& p) {
    p.level = 1;
    p.exp = 40;
    p.chips = 100;
  });
  MenuDriver& m = s.m;
  m.Seconds(0.6f);
  engine::GameObject* popup = m.Object("LevelUpPopUp");
  auto* twice = popup->Find("Panel/DoubleButton")->GetComponent<engine::Button>();
  EXPECT_FALSE(twice->interactable) << "no video loaded yet";
  auto* ad = s.VideoReady();
  ASSERT_TRUE(twice->interactable);
  m.Tap(m.ScreenOf(twice->gameObject()));
  ASSERT_EQ(ad->shows, 1);
  s.Watch(ad);
  m.Frames(2);
  EXPECT_DOUBLE_EQ(m.profile->chips, 100 + 600);
  EXPECT_FALSE(popup->activeSelf());
  m.Back();  // nothing left to collect: the back key asks to exit
  EXPECT_DOUBLE_EQ(m.profile->chips, 700) << "paid once";
  EXPECT_DOUBLE_EQ(game::ReadSaveFile(m.dir.path()).data.chips, 700);
}

}  // namespace
