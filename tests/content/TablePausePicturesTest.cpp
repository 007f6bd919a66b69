// Pictures of the options panel at the table, in English and Turkish, to
// look at: written only when BLACKJACK_TABLE_SHOT names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/TableDriver.h"
#include "content/WorldPicture.h"
#include "content/localization/LocalizationFiles.h"
#include "engine/headless/Offscreen.h"
#include "game/localization/LocalizationManager.h"

namespace {

using tabletest::TableDriver;

// Plays the table into a few states of the options panel and writes a picture of each, once per
// language. There are no checks on the pictures; they are meant to be looked at. The language is
// set before each table is built, and the folder is read from the environment again for each
// picture, which is why the test skips itself first when the variable is not set.
void PauseShot(TableDriver& t, const std::string& name) {
  testsupport::WritePicture(t.world, std::getenv("BLACKJACK_TABLE_SHOT"), name);
}

void UseLanguage(platform::SystemLanguage language, const char* culture) {
  // The loader has to be in place before the text is loaded, since loading a culture needs a
  // source to read from.
  game::LocalizationManager::SetTextLoader(content::LocalizationTextLoader());
  game::LocalizationManager::SetLanguageOverride(language);
  game::LocalizationManager::LoadLocalizedText(culture);
}

TEST(TablePausePicturesTest, TheOptionsPanel) {
  if (!std::getenv("BLACKJACK_TABLE_SHOT")) GTEST_SKIP() << "set BLACKJACK_TABLE_SHOT to a folder";
  struct Language {
    platform::SystemLanguage language;
    const char* culture;
    const char* suffix;
  } languages[] = {{platform::SystemLanguage::English, "en-US", "en"},
                   {platform::SystemLanguage::Turkish, "tr-TR", "tr"}};
  for (const Language& l : languages) {
    UseLanguage(l.language, l.culture);
    {
      TableDriver t([](game::UltimateController& p) { p.fastMode = true; });
      t.TapRackChip(2);
      t.Seconds(0.5f);
      t.TapButton(t.gpc->canvas->Find("MenuButton")->GetComponent<engine::Button>());
      t.Seconds(0.8f);
      t.TapButton(t.gpc->vibration->parent()->GetComponent<engine::Button>());  // one switch off
      t.Seconds(0.2f);
      PauseShot(t, std::string("pause-") + l.suffix);
      // Dragged on by one background.
      engine::Vec3 strip = t.gpc->pauseMenu->Find("Body/Strip")->position();
      // Grabs the strip at its first page's offset from the centre. The short wait after the drag
      // catches the strip still moving, and the longer one shows it at rest.
      engine::Vec2 at = engine::CanvasToScreen({strip.x + 477.34f, strip.y});
      t.Drag(at, at + engine::Vec2{-140, 0}, 6);
      t.Seconds(0.3f);
      PauseShot(t, std::string("pause-strip-moving-") + l.suffix);
      t.Seconds(1.0f);
      PauseShot(t, std::string("pause-strip-") + l.suffix);
    }
    {
      TableDriver t([](game::UltimateController& p) {
        p.isTableGame = true;
        p.tableBet1 = 100;
        p.tableBet2 = 500;
        p.tableBet3 = 1000;
        p.tableBet4 = 5000;
        p.chips = 50000;
      });
      t.TapRackChip(0);
      // The same push hand as in the panel tests, 10 and 7 against 9 and 8. It keeps a hand in
      // play, so the menu button further down brings up the question instead of leaving the table.
      t.StackShoe({"10S", "9H", "7D", "8C"});
      t.TapButton(t.gpc->dealButton.get());
      t.Seconds(2.5f);
      t.PressKey(engine::Key::Escape);
      t.Seconds(0.8f);
      PauseShot(t, std::string("pause-themed-") + l.suffix);
      t.TapButton(t.gpc->pauseMenu->Find("Body/MainMenuButton")->GetComponent<engine::Button>());
      t.Seconds(0.6f);
      PauseShot(t, std::string("pause-leave-question-") + l.suffix);
    }
  }
  // The language is held in static state that outlives this test, so English is put back for the
  // tests that run after it in the same process.
  UseLanguage(platform::SystemLanguage::English, "en-US");
}

}  // namespace
