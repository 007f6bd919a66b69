// Pictures of the main menu to look at, in English and in Turkish: written
// only when BLACKJACK_MENU_SHOT names a folder. The language is the run's,
// so run each test on its own (as ctest does).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/MenuDriver.h"
#include "content/WorldPicture.h"
#include "engine/headless/Offscreen.h"
#include "game/localization/LocalizationManager.h"

namespace {

using menutest::MenuDriver;

// Walks the menu through its panels and writes a picture at each stop, under a name that starts
// with the language. Pictures runs two menus in turn, a long tour and then a second profile for
// the level-up. The tour is one chain: each tap or Back starts from the screen the step before it
// left, so no step can be moved alone.
void MenuShot(MenuDriver& m, const std::string& name) {
  testsupport::WritePicture(m.world, std::getenv("BLACKJACK_MENU_SHOT"), name);
}

void Pictures(const std::string& lang) {
  auto setUp = [](game::UltimateController& p) {
    p.chips = 12500;
    p.level = 12;
    // 2640, exactly where level 12 begins (20 * level * (level - 1)), so no level-up popup covers
    // the menu.
    p.exp = 20 * 12 * 11;
    p.character = "g2";
    p.lastTablePlayed = 3;
  };
  {
    MenuDriver m(setUp, menutest::StartAt::Menu, lang);
    // The skip returns from Pictures, so the level-up menu below is not built either.
    if (game::LocalizationManager::GetLocalizedText("quickPlay", game::TextType::NORMAL) !=
        (lang == "tr" ? "Hızlı Oyun" : "Quick Play"))
      GTEST_SKIP() << "another language was loaded first in this run";
    m.Seconds(0.5f);
    MenuShot(m, lang + "-menu");
    // The strip on its way between two pages.
    m.world.input.PointerDown(0, {800, 1000});
    m.Frames(1);
    for (int i = 1; i <= 8; ++i) {
      m.world.input.PointerMove(0, {800.0f - 45.0f * float(i), 1000});
      m.Frames(1);
    }
    MenuShot(m, lang + "-menu-moving");
    // Released where the last move ended, 800 - 8 * 45 = 440; the strip then needs its second to
    // settle before the themed tables button is tapped.
    m.world.input.PointerUp(0, {440, 1000});
    m.Seconds(1.0f);
    MenuShot(m, lang + "-menu-themes");
    m.Tap("ThemedTablesButton");
    m.Seconds(0.2f);
    MenuShot(m, lang + "-tables-opening");
    m.Seconds(0.6f);
    MenuShot(m, lang + "-tables");
    m.menu->QuitTables();
    // Set before OpenTables, which picks its opening table from it; table 6 asks at least 100,000
    // and the profile holds 12,500.
    m.profile->lastTablePlayed = 6;
    m.Seconds(0.6f);
    m.menu->OpenTables();
    m.Seconds(0.8f);
    MenuShot(m, lang + "-tables-too-rich");
    m.Tap("BackButton");
    m.Seconds(0.6f);
    m.Back();
    m.Seconds(0.6f);
    MenuShot(m, lang + "-exit");
    m.Back();
    m.Seconds(0.5f);
    m.Tap("AvatarButton");
    MenuShot(m, lang + "-stats");
    m.Back();
    m.Tap("SettingsButton");
    MenuShot(m, lang + "-settings");
    m.Back();
    m.HourLater();
    m.Seconds(0.6f);
    MenuShot(m, lang + "-rate");
  }
  {
    MenuDriver m(
        [](game::UltimateController& p) {
          p.exp = 40;
          p.chips = 250;
        },
        menutest::StartAt::Menu, lang);
    m.Seconds(0.8f);
    MenuShot(m, lang + "-level-up");
  }
}

TEST(MenuPicturesTest, English) {
  if (!std::getenv("BLACKJACK_MENU_SHOT")) GTEST_SKIP() << "set BLACKJACK_MENU_SHOT to a folder";
  Pictures("en");
}

TEST(MenuPicturesTest, Turkish) {
  if (!std::getenv("BLACKJACK_MENU_SHOT")) GTEST_SKIP() << "set BLACKJACK_MENU_SHOT to a folder";
  Pictures("tr");
}

}  // namespace
