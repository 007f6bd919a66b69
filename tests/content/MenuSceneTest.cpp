// The main menu played through its real scene: the start-up, the pages'
// strip and its captions, quick play, the panels and the rate prompt.
#include <gtest/gtest.h>

#include <fstream>

#include "content/MenuDriver.h"
#include "game/LogCapture.h"
#include "game/menu/SettingsController.h"
#include "game/menu/StatsController.h"
#include "game/profile/SaveFile.h"

namespace {

using menutest::MenuDriver;

TEST(MenuSceneTest, StartsOnQuickPlayWithTheBalanceLevelAndAvatar) {
  MenuDriver m([](game::UltimateController& p) {
    p.chips = 1234567;
    p.level = 7;
    p.exp = 20 * 7 * 6;  // exactly level 7: no level-up
    p.character = "g3";
  });
  EXPECT_EQ(m.menu->chipText->text, "1,234,567");
  EXPECT_EQ(m.menu->levelText->text, "7");
  EXPECT_EQ(m.menu->reklamChipText->text, "350");
  EXPECT_EQ(m.menu->RewAdAmountText->text, "350 <sprite=0>");
  EXPECT_EQ(m.menu->character->sprite->path, "Textures/Avatar/g3");
  EXPECT_EQ(m.Caption(), "Quick Play");
  EXPECT_TRUE(m.PageLit(1));
  EXPECT_FALSE(m.PageLit(0));
  EXPECT_FALSE(m.PageLit(2));
  EXPECT_FLOAT_EQ(m.PageScale(1), 1.4f);
}

TEST(MenuSceneTest, AFirstLaunchRemembersTheSecondTable) {
  MenuDriver m([](game::UltimateController& p) { p.lastTablePlayed = 0; });
  EXPECT_EQ(m.profile->lastTablePlayed, 2);
}

// Between two pages neither is chosen and the caption keeps its text; at or
// past the outer pages the strip changes nothing.
TEST(MenuSceneTest, StripEffectAtTheSingledOutPositions) {
  MenuDriver m;
  engine::GameObject* content = m.menu->scrollView.get();
  content->localPosition.x = 125;
  m.Frames(1);
  EXPECT_FLOAT_EQ(m.PageScale(0), 1.2f);
  EXPECT_FLOAT_EQ(m.PageScale(1), 1.2f);
  EXPECT_NEAR(m.PageAlpha(0), 0.344f, 1e-5f);
  EXPECT_NEAR(m.PageAlpha(1), 0.344f, 1e-5f);
  for (int p = 0; p < 3; ++p) EXPECT_FALSE(m.PageLit(p)) << p;
  EXPECT_EQ(m.Caption(), "Quick Play") << "the last caption stays";
  EXPECT_FALSE(m.Object("QuickPlayButton")->GetComponent<engine::Button>()->interactable);

  for (float x : {250.0f, 400.0f, -250.0f, -400.0f}) {
    SCOPED_TRACE(x);
    const float s0 = m.PageScale(0), s1 = m.PageScale(1), s2 = m.PageScale(2);
    const float a0 = m.PageAlpha(0), a1 = m.PageAlpha(1), a2 = m.PageAlpha(2);
    content->localPosition.x = x;
    m.menu->Update();  // the effect alone, before the paging control pulls it back
    EXPECT_EQ(m.PageScale(0), s0);
    EXPECT_EQ(m.PageScale(1), s1);
    EXPECT_EQ(m.PageScale(2), s2);
    EXPECT_EQ(m.PageAlpha(0), a0);
    EXPECT_EQ(m.PageAlpha(1), a1);
    EXPECT_EQ(m.PageAlpha(2), a2);
  }
  content->localPosition.x = -240;
  m.Frames(1);
  EXPECT_EQ(m.Caption(), "Play at Themed Tables");
  EXPECT_TRUE(m.PageLit(2));
}

// A short quick drag turns exactly one page, however far it went; a slow
// one glides to the nearest page.
TEST(MenuSceneTest, PagesTurnByFastSwipeAndSnapAfterASlowDrag) {
  MenuDriver m;
  engine::GameObject* content = m.menu->scrollView.get();
  ASSERT_FLOAT_EQ(content->localPosition.x, 0.0f);
  // 700 px to the left in 10 frames: past the last page, one page turned.
  m.Drag({900, 1000}, {200, 1000}, 10);
  m.Seconds(1.5f);
  EXPECT_NEAR(content->localPosition.x, -250.0f, 0.5f);
  EXPECT_EQ(m.Caption(), "Play at Themed Tables");
  // Slowly back 400 px (167 strip units): nearest is the middle page again.
  m.Drag({300, 1000}, {700, 1000}, 60);
  m.Seconds(1.5f);
  EXPECT_NEAR(content->localPosition.x, 0.0f, 0.5f);
  EXPECT_EQ(m.Caption(), "Quick Play");
  // Slowly a little to the right: back to where it was.
  m.Drag({500, 1000}, {600, 1000}, 60);
  m.Seconds(1.5f);
  EXPECT_NEAR(content->localPosition.x, 0.0f, 0.5f);
}

TEST(MenuSceneTest, QuickPlayReleasesTheTableAtOnce) {
  MenuDriver m([](game::UltimateController& p) { p.isTableGame = true; });
  ASSERT_TRUE(m.menu->async);
  EXPECT_FLOAT_EQ(m.menu->async->progress(), 0.9f) << "the table waits, loaded, behind the menu";
  engine::Vec2 at = MenuDriver::ScreenOf(m.Object("QuickPlayButton"));
  m.world.input.PointerDown(0, at);
  m.Frames(1);
  m.world.input.PointerUp(0, at);
  int frames = 0;
  while (m.world.activeScene() != game::kTableScene && frames < 10) {
    m.Frames(1);
    ++frames;
  }
  EXPECT_EQ(m.world.activeScene(), game::kTableScene);
  EXPECT_LE(frames, 2) << "the scene changes within two frames of the tap";
  EXPECT_FALSE(m.profile->isTableGame);
  auto progress = m.ProgressionEvents();
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_EQ(progress[0].levels, std::vector<std::string>{"QuickPlay"});
}

TEST(MenuSceneTest, PanelsOpenTitledAndCloseWithBack) {
  MenuDriver m;
  struct Case {
    const char* button;
    const char* panel;
    const char* title;
  };
  for (const Case& c : {Case{"AvatarButton", "canvasStat", "Statistics"},
                        Case{"SettingsButton", "canvasSettings", "Settings"}}) {
    SCOPED_TRACE(c.panel);
    m.Tap(c.button);
    engine::GameObject* panel = m.Object(c.panel);
    EXPECT_FALSE(m.menu->canvas->activeSelf());
    bool titled = false;
    for (auto* t : panel->GetComponentsInChildren<engine::Text>()) titled = titled || t->text == c.title;
    EXPECT_TRUE(titled);
    EXPECT_TRUE(panel->GetComponentInChildren<game::SettingsController>() ||
                panel->GetComponentInChildren<game::StatsController>())
        << "the panel has its content";
    // The back key goes to the panel, not to the exit prompt.
    m.Back();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(m.menu->canvas->activeSelf());
    EXPECT_FALSE(m.ExitPromptShown());
    EXPECT_FALSE(m.menu->exitFlag);
    // And its back button closes it too.
    m.Tap(c.button);
    m.Tap(MenuDriver::ScreenOf(m.Object(c.panel)->Find("BackButton")));
    EXPECT_TRUE(m.menu->canvas->activeSelf());
  }
}

TEST(MenuSceneTest, BackKeyOpensAndClosesTheExitPrompt) {
  MenuDriver m;
  m.Back();
  EXPECT_TRUE(m.menu->exitFlag);
  m.Seconds(0.5f);
  EXPECT_TRUE(m.ExitPromptShown());
  m.Back();
  EXPECT_FALSE(m.menu->exitFlag);
  m.Seconds(0.5f);
  EXPECT_FALSE(m.ExitPromptShown());
  m.Back();
  EXPECT_TRUE(m.menu->exitFlag);
  m.Seconds(0.5f);
  // Its no button closes it; the back key then opens it again at once.
  m.Tap("ExitNoButton");
  EXPECT_FALSE(m.menu->exitFlag);
  m.Seconds(0.5f);
  EXPECT_FALSE(m.ExitPromptShown());
  m.Back();
  EXPECT_TRUE(m.menu->exitFlag);
  EXPECT_FALSE(m.world.app.quitRequested);
}

TEST(MenuSceneTest, ExitYesSavesThenQuits) {
  MenuDriver m;
  m.profile->chips = 4321;
  m.profile->exp = 35;
  m.Back();
  m.Seconds(0.5f);
  m.Tap("ExitYesButton");
  EXPECT_TRUE(m.world.app.quitRequested);
  auto read = game::ReadSaveFile(m.dir.path());
  ASSERT_EQ(read.state, game::SaveFileState::Loaded);
  EXPECT_DOUBLE_EQ(read.data.chips, 4321);
  EXPECT_DOUBLE_EQ(read.data.exp, 35);
}

TEST(MenuSceneTest, ALevelReachedAtTheTableIsAnnouncedAndPaid) {
  MenuDriver m([](game::UltimateController& p) {
    p.level = 1;
    p.exp = 40;
    p.chips = 100;
  });
  EXPECT_EQ(m.profile->level, 2.0f);
  m.Seconds(0.6f);
  engine::GameObject* popup = m.Object("LevelUpPopUp");
  EXPECT_EQ(m.menu->levelUpChip->text, "300");
  EXPECT_EQ(m.menu->levelText->text, "2");
  // The back key collects, as the popup's collect button does.
  m.Back();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_DOUBLE_EQ(m.profile->chips, 400);
  m.Back();
  EXPECT_TRUE(m.menu->exitFlag) << "nothing else open: the back key asks to exit";
}

// The prompt comes once an hour of game time has passed since the profile
// started, while the player has not answered it for good.
TEST(MenuSceneTest, RatePromptAnswers) {
  {
    MenuDriver m;
    EXPECT_FALSE(m.menu->rateUsePopUp->activeSelf()) << "not before an hour";
    m.world.time.time += 3599.0;
    m.world.LoadSceneNow(game::kMenuScene);
    m.Frames(1);
    m.FindMenu();
    EXPECT_FALSE(m.menu->rateUsePopUp->activeSelf()) << "not before an hour";
  }
  {
    MenuDriver m([](game::UltimateController& p) { p.rateUs = false; });
    m.HourLater();
    EXPECT_FALSE(m.menu->rateUsePopUp->activeSelf()) << "answered for good";
  }
  struct Case {
    const char* button;
    const char* event;
    bool rateUsAfter;
  };
  for (const Case& c : {Case{"LaterButton", "Rate:Later", true}, Case{"NoThanksButton", "Rate:No", false}}) {
    SCOPED_TRACE(c.button);
    MenuDriver m;
    m.HourLater();
    ASSERT_TRUE(m.menu->rateUsePopUp->activeSelf());
    m.Tap(c.button);
    EXPECT_FALSE(m.menu->rateUsePopUp->activeSelf());
    EXPECT_EQ(m.profile->rateUs, c.rateUsAfter);
    ASSERT_EQ(m.DesignEvents().size(), 1u);
    EXPECT_EQ(m.DesignEvents()[0].eventId, c.event);
    EXPECT_TRUE(m.opened.empty());
  }
  // Later, then to the table and back: the prompt comes again.
  {
    MenuDriver m;
    m.HourLater();
    m.Tap("LaterButton");
    m.Tap("QuickPlayButton");
    m.Frames(2);
    ASSERT_EQ(m.world.activeScene(), game::kTableScene);
    m.Seconds(1.0f);
    m.world.FindObjectOfType<game::GamePlayController>()->GoMainMenu();
    m.Frames(2);
    ASSERT_EQ(m.world.activeScene(), game::kMenuScene);
    m.Frames(1);
    m.FindMenu();
    EXPECT_TRUE(m.menu->rateUsePopUp->activeSelf());
  }
}

// Only an http or https address is ever opened; any other, or none, is
// refused with a log line, and the prompt closes all the same.
TEST(MenuSceneTest, RateNowOpensOnlyAWebAddress) {
  struct Case {
    const char* settings;  // the data folder's build settings; nullptr: none
    bool opens;
  };
  for (const Case& c : {Case{R"({"store": {"rateUrl": "https://store.test/blackjack"}})", true},
                        Case{R"({"store": {"rateUrl": "file:///etc/passwd"}})", false},
                        Case{R"j({"store": {"rateUrl": "javascript:alert(1)"}})j", false},
                        Case{R"({"store": {"rateUrl": ""}})", false}, Case{nullptr, false}}) {
    SCOPED_TRACE(c.settings ? c.settings : "no settings");
    testsupport::LogCapture log;
    MenuDriver m;
    if (c.settings) std::ofstream(m.dir / "build-settings.json") << c.settings;
    m.HourLater();
    m.Tap("RateNowButton");
    EXPECT_FALSE(m.menu->rateUsePopUp->activeSelf());
    EXPECT_FALSE(m.profile->rateUs);
    ASSERT_EQ(m.DesignEvents().size(), 1u);
    EXPECT_EQ(m.DesignEvents()[0].eventId, "Rate:Yes");
    if (c.opens) {
      EXPECT_EQ(m.opened, std::vector<std::string>{"https://store.test/blackjack"});
    } else {
      EXPECT_TRUE(m.opened.empty());
      EXPECT_GE(log.ErrorsWith("store"), 1u);
    }
  }
}

// A scene that cannot be loaded leaves the player on the menu, with a log line.
TEST(MenuSceneTest, ATableThatCannotLoadLeavesThePlayerOnTheMenu) {
  testsupport::LogCapture log;
  MenuDriver m;
  m.menu->async = std::make_shared<engine::AsyncOperation>();  // a load that never began
  m.Tap("QuickPlayButton");
  m.Frames(3);
  EXPECT_EQ(m.world.activeScene(), game::kMenuScene);
  EXPECT_FALSE(m.menu->leaving());
  EXPECT_EQ(log.ErrorsWith("the table scene could not be loaded"), 1u);
}

}  // namespace

namespace {

TEST(MenuSceneTest, ADoubledLevelUpShowsTheAmountItPaid) {
  MenuDriver m([](game::UltimateController& p) {
    p.level = 1;
    p.exp = 40;
    p.chips = 100;
  });
  m.Seconds(0.6f);
  // The video's reward arrives: the double is paid once and flashed as paid.
  m.menu->HandleLevelUp();
  m.menu->HandleLevelUp();
  EXPECT_DOUBLE_EQ(m.profile->chips, 100 + 600);
  EXPECT_EQ(m.menu->RewAdAmountText->text, "600 <sprite=0>");
  EXPECT_FALSE(m.Object("canvas")->Find("LevelUpPopUp")->activeSelf());
}

}  // namespace
