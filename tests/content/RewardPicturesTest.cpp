// Pictures of the free-chip screens to look at, in English and Turkish: the
// rewarded video's clip over the table, the wheel of fortune mid-spin and
// its win panel, the wheel button ready and counting down. Written only when
// BLACKJACK_TABLE_SHOT names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/TableDriver.h"
#include "content/WheelDriver.h"
#include "content/WorldPicture.h"
#include "content/localization/LocalizationFiles.h"
#include "content/shared/VideoOverlay.h"
#include "engine/headless/Offscreen.h"
#include "game/localization/LocalizationManager.h"

namespace {

using tabletest::TableDriver;

void RewardShot(engine::World& world, const std::string& name) {
  testsupport::WritePicture(world, std::getenv("BLACKJACK_TABLE_SHOT"), name);
}

// Each language in turn; English is the run's language again afterwards.
template <class F>
void InBothLanguages(F&& shoot) {
  game::LocalizationManager::SetTextLoader(content::LocalizationTextLoader());
  for (const char* culture : {"en-US", "tr-TR"}) {
    game::LocalizationManager::LoadLocalizedText(culture);
    shoot(std::string(culture).substr(0, 2));
  }
  game::LocalizationManager::LoadLocalizedText("en-US");
}

TEST(RewardPicturesTest, TheVideoClipOverTheTable) {
  if (!std::getenv("BLACKJACK_TABLE_SHOT")) GTEST_SKIP() << "set BLACKJACK_TABLE_SHOT to a folder";
  InBothLanguages([](const std::string& lang) {
    TableDriver t([](game::UltimateController& p) { p.chips = 3; });
    engine::GameObject* video = t.gpc->chipFinishPopUp->Find("Root")->Find("Panel")->Find("VideoButton");
    auto* button = video->GetComponent<engine::Button>();
    ASSERT_TRUE(t.RunUntil([&] { return button->interactable; }, 5.0f));
    RewardShot(t.world, "video-offer-" + lang);
    t.TapButton(button);
    t.Seconds(1.3f);
    RewardShot(t.world, "video-clip-" + lang);
    t.Seconds(3.9f);
    RewardShot(t.world, "video-earned-" + lang);
  });
}

TEST(RewardPicturesTest, TheWheelOfFortune) {
  if (!std::getenv("BLACKJACK_TABLE_SHOT")) GTEST_SKIP() << "set BLACKJACK_TABLE_SHOT to a folder";
  InBothLanguages([](const std::string& lang) {
    wheeltest::WheelDriver w([](game::UltimateController& p) { p.level = 4; });
    w.VideoReady();
    w.Seconds(0.5f);
    RewardShot(w.world, "wheel-button-ready-" + lang);
    w.Tap(w.pieces.wheelButton);
    w.Seconds(1.6f);
    RewardShot(w.world, "wheel-spinning-" + lang);
    w.Tap(w.pieces.stopButton);
    ASSERT_TRUE(w.RunUntil([&] { return w.pieces.rotate->prizeWaiting(); }, 10.0f));
    w.Seconds(1.2f);
    RewardShot(w.world, "wheel-win-" + lang);
    w.Tap(w.pieces.collectButton);
    w.Seconds(1.0f);
    w.clock.ticks += (2 * 3600 + 5 * 60) * game::kTicksPerSecond;
    w.Frames(2);
    RewardShot(w.world, "wheel-button-countdown-" + lang);
  });
}

}  // namespace
