// The settings and statistics panels played headless through their real
// scene, as the menu will open them: taps on their buttons, drags on their
// strips, the back key; the design chosen is the one the next table deals.
// Pictures of both panels in both languages are written when
// BLACKJACK_PANELS_SHOT names a folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "content/Content.h"
#include "content/WheelDriver.h"
#include "content/WorldPicture.h"
#include "content/menu/PanelsPreview.h"
#include "content/shared/Profile.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/headless/Offscreen.h"
#include "game/LogCapture.h"
#include "game/localization/LocalizationManager.h"
#include "game/menu/SettingsController.h"
#include "game/menu/StatsController.h"
#include "game/profile/UltimateController.h"
#include "game/scenes/SceneIndex.h"
#include "game/table/GamePlayController.h"
#include "game/widgets/HorizontalScrollSnap.h"
#include "platform/TestTempDir.h"

namespace {

using engine::Vec2;
// Each test builds a Panels, which sets up a whole game world with its own data folder, profile
// and preview scene. Taps, drags and keys go into the world's input, and the world is then stepped
// by hand, so nothing moves between calls to Frames. Checks read the live profile and the panels'
// own objects afterwards. Time is counted in steps of a sixtieth of a second: Frames(60) is one
// second of play. The profile must be changed through the set-up function if a panel is to find
// the change when it opens.
constexpr float kPanelFrame = 1.0f / 60.0f;

// Owns the world, so the pointers its methods return are to be used only while it lives.
class Panels {
 public:
  // The data folder, language and seed are set before the content is registered, and setUp runs
  // once the profile exists but before the preview scene loads. A missing profile throws, because
  // gtest's ASSERT macros return from the function and cannot be used in a constructor.
  explicit Panels(const std::function<void(game::UltimateController&)>& setUp = {}, const char* lang = "en") {
    engine::SetLogToStderr(false);
    world.app.persistentDataPath = dir.path().string();
    world.app.languageOverride = lang;
    world.random.Seed(7);
    content::RegisterContent(world);
    // The count before adding is the index the added scene gets: with scenes 0 to n-1 registered,
    // the preview is scene n.
    preview = world.sceneCount();
    world.AddScene(content::menu::PanelsPreviewSceneDefinition());
    content::AddProfile(world);
    profile = game::UltimateController::Instance();
    if (!profile) throw std::runtime_error("no live profile");
    if (setUp) setUp(*profile);
    world.LoadSceneNow(preview);
    Frames(2);
  }
  // The log goes back to stderr only after the shutdown, so closing the world stays as quiet as
  // running it.
  ~Panels() {
    world.Shutdown();
    engine::SetLogToStderr(true);
  }
  Panels(const Panels&) = delete;
  Panels& operator=(const Panels&) = delete;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kPanelFrame);
  }
  // Pointer input takes screen positions while objects lie in canvas units; depth is dropped.
  Vec2 ScreenOf(const engine::GameObject* o) const {
    const engine::Vec3 p = o->position();
    return engine::CanvasToScreen({p.x, p.y});
  }
  // Down and up fall in different frames, so the world steps once with the finger down. The two
  // frames after it let the click do its work before anything is checked.
  void Tap(Vec2 at) {
    world.input.PointerDown(0, at);
    Frames(1);
    world.input.PointerUp(0, at);
    Frames(2);
  }
  // Throws for a missing name, so a renamed button stops the test here instead of crashing on a
  // null object. A hidden object is not found either, as BackKeyClosesThePanel relies on.
  void TapNamed(const char* name) {
    auto* o = world.FindObject(name);
    if (!o) throw std::runtime_error(std::string("nothing called ") + name);
    Tap(ScreenOf(o));
  }
  game::SettingsController* OpenSettings() {
    TapNamed("OpenSettings");
    Frames(1);
    return world.FindObjectOfType<game::SettingsController>();
  }
  game::StatsController* OpenStats() {
    TapNamed("OpenStats");
    Frames(1);
    return world.FindObjectOfType<game::StatsController>();
  }
  engine::GameObject* Strip(const char* name) const { return world.FindObject(name); }
  // A finger down on the strip, moved by dx over a few frames, held there.
  void Hold(engine::GameObject* strip, float dx) {
    // The finger starts at the strip's own position and moves an eighth of dx each frame: with dx
    // -160, 20 pixels to the left eight times.
    const Vec2 from = ScreenOf(strip);
    world.input.PointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
      world.input.PointerMove(0, {from.x + dx * float(i) / 8.0f, from.y});
      Frames(1);
    }
    // Kept for Release, so that the finger lifts where it stopped and the lift adds no movement of
    // its own.
    held = {from.x + dx, from.y};
  }
  // Call it after Hold, which sets the point. The 120 frames are two seconds for the strip to come
  // to rest on an item.
  void Release() {
    world.input.PointerUp(0, held);
    Frames(120);
  }
  // A quick swipe of dx pixels: one item on.
  void Swipe(engine::GameObject* strip, float dx) {
    // A negative dx drags to the left and brings up the next item; a positive one goes back.
    Hold(strip, dx);
    Release();
  }
  void Shot(const std::string& name) {
    testsupport::WritePicture(world, std::getenv("BLACKJACK_PANELS_SHOT"), name);
  }

  // Members are destroyed in reverse order, so the folder is removed only after the world that
  // uses it is gone.
  testing_support::TempDir dir;  // before the world: it outlives it
  engine::World world;
  game::UltimateController* profile = nullptr;
  int preview = 0;
  // Where Hold left the finger, in screen pixels.
  Vec2 held;
};

// Opening must not write to the profile: after half a second of the strips settling, both choices
// are still the ones set.
TEST(PanelsTest, SettingsOpenOnTheProfilesChoices) {
  Panels p([](auto& profile) {
    profile.currentDeck = 2;
    profile.deckCount = 4;
  });
  ASSERT_NE(p.OpenSettings(), nullptr);
  p.Frames(30);
  EXPECT_EQ(p.profile->currentDeck, 2);
  EXPECT_EQ(p.profile->deckCount, 4);
  auto* snap = p.Strip("DesignStrip")->GetComponent<game::ui::HorizontalScrollSnap>();
  // Items count from 0 and designs from 1, so design 2 is item 1.
  EXPECT_FLOAT_EQ(snap->item(1)->localScale.x, 0.75f);
}

// Swiped from design 2 to design 3, the settings choose it, and the next
// table deals cards of design 3.
TEST(PanelsTest, DesignChosenIsDealtAtTheNextTable) {
  // Starts from a design other than the one expected, so that the 3 can only come from the swipe.
  Panels p([](auto& profile) { profile.currentDeck = 2; });
  p.OpenSettings();
  p.Swipe(p.Strip("DesignStrip"), -150);
  EXPECT_EQ(p.profile->currentDeck, 3);
  p.world.LoadScene(game::kTableScene);
  // A second of play lets the table scene load and fill its card array before it is searched.
  p.Frames(60);
  auto* gpc = p.world.FindObjectOfType<game::GamePlayController>();
  ASSERT_NE(gpc, nullptr);
  ASSERT_FALSE(gpc->CardArray.empty());
  for (int i = 0; i < 10; ++i) {
    auto* card = gpc->CardArray[std::size_t(i)].get();
    ASSERT_NE(card, nullptr);
    // The design's cards are named after it, and their faces are its pictures.
    EXPECT_EQ(card->name.rfind("Deck3_", 0), 0u) << card->name;
    // Passing true takes in inactive children too, so a face that is hidden at the moment is
    // checked as well.
    for (auto* sprite : card->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (sprite->sprite && sprite->sprite->path.rfind("Textures/Cards/Deck", 0) == 0) {
        // Searching backwards from position 0 can match only at the start, so this asks for a
        // prefix. Pictures from outside the deck folders have been passed over by the condition
        // above.
        EXPECT_EQ(sprite->sprite->path.rfind("Textures/Cards/Deck3/", 0), 0u) << sprite->sprite->path;
      }
  }
}

// Held half way between the 4-deck and 6-deck items the count keeps its
// value; near either item it takes that item's count.
TEST(PanelsTest, DeckCountHeldHalfWayKeepsItsValue) {
  Panels p([](auto& profile) { profile.deckCount = 4; });
  p.OpenSettings();
  auto* strip = p.Strip("DeckCountStrip");
  p.Hold(strip, -105);  // half of the 210 between items
  p.Frames(10);
  // Still held at this point: the count follows the strip while the finger is down, not only on
  // release.
  EXPECT_EQ(p.profile->deckCount, 4);
  p.Release();
  // 210 - 180 leaves 30 to the next item, and a sixth of 210 is 35, so the strip counts as being
  // at 6 decks.
  p.Hold(strip, -180);  // 6 decks within a sixth of the distance
  p.Frames(10);
  EXPECT_EQ(p.profile->deckCount, 6);
  p.Release();
  // Letting go moves the strip the last 30 to the item, and the count must not change on the way.
  EXPECT_EQ(p.profile->deckCount, 6);
}

// The sound switch is followed through both directions, flag, knob and label; for the others the
// flag alone is checked.
TEST(PanelsTest, SwitchesFlipTheirFlagAndRedraw) {
  Panels p;
  auto* settings = p.OpenSettings();
  ASSERT_TRUE(p.profile->sound);
  // The knob rests at -35.3 when on and at the mirrored 35.3 when off.
  EXPECT_FLOAT_EQ(settings->sound->localPosition.x, -35.3f);
  auto* button = p.world.FindObject("soundSwitch");
  ASSERT_NE(button, nullptr);
  p.Tap(p.ScreenOf(button));
  EXPECT_FALSE(p.profile->sound);
  EXPECT_FLOAT_EQ(settings->sound->localPosition.x, 35.3f);
  EXPECT_TRUE(settings->soundOffText->activeSelf());
  EXPECT_FALSE(settings->soundOnText->activeSelf());
  EXPECT_FLOAT_EQ(settings->soundOffText->localPosition.x, -17.6f);
  p.Tap(p.ScreenOf(button));
  EXPECT_TRUE(p.profile->sound);
  EXPECT_FLOAT_EQ(settings->sound->localPosition.x, -35.3f);
  EXPECT_TRUE(settings->soundOnText->activeSelf());
  // The other four go the same way, each on its own flag.
  const struct {
    // A pointer to member lets one loop read a different flag of the same profile for each switch.
    const char* name;
    bool game::UltimateController::*flag;
  } others[] = {{"musicSwitch", &game::UltimateController::music},
                {"vibrationSwitch", &game::UltimateController::vibrate},
                {"notificationsSwitch", &game::UltimateController::notifications},
                {"fastModeSwitch", &game::UltimateController::fastMode}};
  for (const auto& o : others) {
    // Read before the tap because the flags need not start alike; the tap must turn each to its
    // opposite.
    const bool before = p.profile->*o.flag;
    p.Tap(p.ScreenOf(p.world.FindObject(o.name)));
    EXPECT_EQ(p.profile->*o.flag, !before) << o.name;
  }
  // Back on since its second tap, sound must not have been touched by the other four switches.
  EXPECT_TRUE(p.profile->sound);
}

// Switched off, reminders already pending stay; nothing new is scheduled
// (the spin's reminder is then skipped, as DailyGiftTest shows).
TEST(PanelsTest, NotificationsSwitchedOffLeaveWhatIsPending) {
  // Shared with the profile, so the test can still read what was recorded after handing it over.
  auto reminders = std::make_shared<wheeltest::RecordingNotifications>();
  Panels p([&](game::UltimateController& profile) {
    profile.notifications = true;
    profile.UseNotificationService(reminders);
  });
  // Put in after the world has started, so start-up has no part in what happens to it. Ten minutes
  // is far beyond the few frames played here.
  reminders->Schedule({std::chrono::minutes(10), "BLACKJACK", "earlier", {}, {}});
  p.OpenSettings();
  p.TapNamed("notificationsSwitch");
  EXPECT_FALSE(p.profile->notifications);
  // No cancel and still exactly one entry: the switch neither dropped the reminder nor added
  // another.
  EXPECT_EQ(reminders->cancels, 0);
  ASSERT_EQ(reminders->scheduled.size(), 1u);
  EXPECT_EQ(reminders->scheduled[0].message, "earlier");
}

// Finding an object by name passes over hidden ones, so a null result here means hidden or gone.
TEST(PanelsTest, BackKeyClosesThePanel) {
  Panels p;
  p.OpenSettings();
  auto* main = p.world.FindObject("MainPanel");
  EXPECT_EQ(main, nullptr) << "hidden while the panel is open";
  // As with a tap, the key goes down and up in different frames, so the press is seen on its own.
  p.world.input.KeyPress(engine::Key::Escape);
  p.Frames(1);
  p.world.input.KeyRelease(engine::Key::Escape);
  p.Frames(2);
  EXPECT_NE(p.world.FindObject("MainPanel"), nullptr);
  EXPECT_EQ(p.world.FindObject("canvasSettings"), nullptr);
}

// A fresh data folder gives a profile with nothing played, and a figure of nothing shows as a
// dash, not as 0.
TEST(PanelsTest, NewPlayersFiguresAreAllDashes) {
  Panels p;
  auto* stats = p.OpenStats();
  ASSERT_NE(stats, nullptr);
  for (auto* t : {&stats->time, &stats->win, &stats->lose, &stats->bj, &stats->push, &stats->bust,
                  &stats->bet, &stats->gain})
    EXPECT_EQ((*t)->text, "-");
}

// The store keeps the first language a process asks for: a test in another
// language runs in a process of its own (as the suite runs every test).
bool InLanguage(const char* lang) {
  // Compares the culture really in force, not the one asked for. "tr" stands for tr-TR and every
  // other value for en-US.
  const std::string name = game::LocalizationManager::CurrentCulture().Name();
  return name == (std::string(lang) == "tr" ? "tr-TR" : "en-US");
}

// Counts are written out in full with the language's group mark, while bet and gain are shortened:
// 2500000000 becomes 2.5B in English and 2,5B in Turkish. The push count is left unset on purpose
// to show a dash among real figures.
void FiguresIn(const char* lang) {
  auto setUp = [](game::UltimateController& profile) {
    profile.totalTime = "00:02:00:30";
    profile.totalWin = 1234;
    profile.totalLose = 1234567;
    profile.totalBJ = 7;
    profile.highestBet = 2500000000.0;
    profile.highestGain = 1500;
  };
  {
    Panels p(setUp, lang);
    auto* stats = p.OpenStats();
    // Asked only after Panels is built, since building it is what loads a language. The skip
    // returns from this helper alone, which is enough because the tests calling it do nothing
    // more.
    if (!InLanguage(lang)) GTEST_SKIP() << "this process already speaks another language";
    const bool tr = std::string(lang) == "tr";
    // The stored form is days, hours, minutes, seconds: 00:02:00:30 has no days, and that part is
    // left out.
    EXPECT_EQ(stats->time->text, "02h 00m 30s");
    EXPECT_EQ(stats->win->text, tr ? "1.234" : "1,234");
    EXPECT_EQ(stats->lose->text, tr ? "1.234.567" : "1,234,567");
    EXPECT_EQ(stats->bj->text, "7");
    EXPECT_EQ(stats->push->text, "-");
    EXPECT_EQ(stats->bet->text, tr ? "2,5B" : "2.5B");
    EXPECT_EQ(stats->gain->text, tr ? "1,5K" : "1.5K");
  }
}

TEST(PanelsTest, FiguresInEnglishNumberFormat) { FiguresIn("en"); }
TEST(PanelsTest, FiguresInTurkishNumberFormat) { FiguresIn("tr"); }

TEST(PanelsTest, AvatarChosenAtItemThree) {
  Panels p;  // "b1": item 0
  p.OpenStats();
  auto* strip = p.Strip("AvatarStrip");
  // Each swipe settles before the next begins, so three of them go from item 0 to item 3.
  for (int i = 0; i < 3; ++i) p.Swipe(strip, -150);
  EXPECT_EQ(p.profile->character, "g2");
}

TEST(PanelsTest, AvatarNamingNoneOpensOnTheFirst) {
  // Must exist before Panels, so that errors logged while the world is being built are caught too.
  testsupport::LogCapture log;
  Panels p([](auto& profile) {
    profile.character = "zz";
    profile.totalTime = "12:xx";
  });
  auto* stats = p.OpenStats();
  // Extra frames, so that an error repeated every frame would push the counts below past one.
  p.Frames(2);
  // The unknown avatar is replaced in the profile itself, while the unreadable time is only shown
  // as a dash.
  EXPECT_EQ(p.profile->character, "b1");
  EXPECT_EQ(log.ErrorsWith("is none of the twelve"), 1u);
  EXPECT_EQ(stats->time->text, "-");
  EXPECT_EQ(log.ErrorsWith("is not in DD:HH:MM:SS form"), 1u);
}

void PicturesIn(const char* lang) {
  // Checked before a world is built, so an ordinary run spends no time here.
  if (!std::getenv("BLACKJACK_PANELS_SHOT")) GTEST_SKIP() << "set BLACKJACK_PANELS_SHOT to a folder";
  {
    Panels p(
        [](auto& profile) {
          profile.totalTime = "01:02:03:04";
          profile.totalWin = 1234;
          profile.totalLose = 987;
          profile.totalPush = 56;
          profile.totalBJ = 78;
          profile.totalBust = 321;
          profile.highestBet = 25000;
          profile.highestGain = 3750000;
          profile.character = "g3";
          profile.currentDeck = 2;
        },
        lang);
    if (!InLanguage(lang)) GTEST_SKIP() << "this process already speaks another language";
    p.OpenSettings();
    p.Frames(60);
    p.Shot(std::string("settings-") + lang);
    // The finger stays down while the picture is taken, which catches the strip away from its
    // resting place.
    p.Hold(p.Strip("DesignStrip"), -165);
    p.Frames(5);
    p.Shot(std::string("settings-gliding-") + lang);
    p.Release();
    // The settings are closed first because the main panel is hidden while they are open.
    p.world.input.KeyPress(engine::Key::Escape);
    p.Frames(1);
    p.world.input.KeyRelease(engine::Key::Escape);
    p.Frames(2);
    p.OpenStats();
    p.Frames(60);
    p.Shot(std::string("stats-") + lang);
  }
}

TEST(PanelsTest, PicturesInEnglishWhenAsked) { PicturesIn("en"); }
TEST(PanelsTest, PicturesInTurkishWhenAsked) { PicturesIn("tr"); }

}  // namespace
