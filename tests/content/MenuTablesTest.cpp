// The themed tables on the menu, and the whole loop through the scenes:
// loading screen, menu, a table and back, with what the menu hands over.
#include <gtest/gtest.h>

#include <array>

#include "content/MenuDriver.h"
#include "content/menu/MenuParts.h"
#include "engine/Animator.h"
#include "game/LogCapture.h"
#include "game/menu/TablesController.h"
#include "game/menu/rules/ThemedTables.h"

namespace {

using menutest::MenuDriver;

// Opens the tables from the third page, as a player does: swipe to it, tap it.
void OpenTablesByTouch(MenuDriver& m) {
  m.Drag({800, 1000}, {400, 1000}, 8);
  m.Seconds(1.0f);
  m.Tap("ThemedTablesButton");
  m.Seconds(0.6f);
}

int CentredTable(const MenuDriver& m) {
  int centred = -1;
  for (int i = 0; i < 6; ++i)
    if (m.TableAlpha(i) < 0.3376f) centred = i;
  return centred;
}

TEST(MenuTablesTest, LoadingScreenToATableAndBackHandsTheTableOver) {
  MenuDriver m([](game::UltimateController& p) { p.chips = 3000; }, menutest::StartAt::LoadingScreen);
  ASSERT_EQ(m.world.activeScene(), game::kMenuScene);
  OpenTablesByTouch(m);
  ASSERT_TRUE(m.menu->tables);
  EXPECT_EQ(CentredTable(m), 1) << "a first launch opens on the second table";
  EXPECT_EQ(m.Caption(), "Choose Your Bet");

  // One table on: the 2,000 to 50,000 table, played on background 2.
  m.Drag({800, 1000}, {500, 1000}, 8);
  m.Seconds(1.0f);
  m.Drag({800, 1000}, {500, 1000}, 8);
  m.Seconds(1.0f);
  ASSERT_EQ(CentredTable(m), 3);
  EXPECT_EQ(m.Caption(), "Choose Your Bet");
  m.Tap("playButton");
  m.Frames(2);
  ASSERT_EQ(m.world.activeScene(), game::kTableScene);
  EXPECT_TRUE(m.profile->isTableGame);
  EXPECT_EQ(m.profile->lastTablePlayed, 4);
  EXPECT_EQ(
      (std::array{m.profile->tableBet1, m.profile->tableBet2, m.profile->tableBet3, m.profile->tableBet4}),
      (std::array<std::int32_t, 4>{2000, 5000, 10000, 50000}));
  auto progress = m.ProgressionEvents();
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_EQ(progress[0].levels, std::vector<std::string>{"Table_4"});

  // The table's rack is the themed one.
  m.Seconds(1.0f);
  auto* gpc = m.world.FindObjectOfType<game::GamePlayController>();
  ASSERT_NE(gpc, nullptr);
  // Back to the menu: the table it left is the one the strip opens on.
  gpc->GoMainMenu();
  m.Frames(2);
  ASSERT_EQ(m.world.activeScene(), game::kMenuScene);
  m.Frames(1);
  m.FindMenu();
  EXPECT_FALSE(m.menu->tables);
  m.menu->OpenTables();
  m.Seconds(0.6f);
  EXPECT_EQ(CentredTable(m), 3);
}

TEST(MenuTablesTest, OpensOnTheTableLastPlayed) {
  for (int table = 1; table <= 6; ++table) {
    SCOPED_TRACE(table);
    MenuDriver m([&](game::UltimateController& p) {
      p.lastTablePlayed = table;
      p.chips = 1e7;
    });
    m.menu->OpenTables();
    m.Frames(1);
    EXPECT_EQ(m.menu->scrollViewTables->localPosition.x, *game::OpeningPositionOf(table));
    EXPECT_EQ(CentredTable(m), table - 1);
    if (table == 1) {
      EXPECT_LT(m.TableAlpha(0), 0.0f);
    }
    EXPECT_TRUE(m.menu->playButton->interactable);
    EXPECT_TRUE(m.menu->ballsTables[std::size_t(table - 1)]->activeInHierarchy());
  }
}

// The minimum is the table's smallest chip: a balance a hair short of it
// cannot sit down.
TEST(MenuTablesTest, AffordabilityAtTheTableMinimum) {
  struct Case {
    double chips;
    bool plays;
    const char* caption;
  };
  for (const Case& c :
       {Case{1999.99, false, "Not Enough Chips for This Table"}, Case{2000, true, "Choose Your Bet"}}) {
    SCOPED_TRACE(c.chips);
    MenuDriver m([&](game::UltimateController& p) {
      p.lastTablePlayed = 4;
      p.chips = c.chips;
    });
    m.menu->OpenTables();
    m.Seconds(0.6f);
    ASSERT_EQ(CentredTable(m), 3);
    EXPECT_EQ(m.Caption(), c.caption);
    EXPECT_EQ(m.menu->playButton->interactable, c.plays);
    m.Tap("playButton");
    m.Frames(2);
    EXPECT_EQ(m.world.activeScene(), c.plays ? game::kTableScene : game::kMenuScene);
  }
}

TEST(MenuTablesTest, TheRichestTableHandsOverItsStakes) {
  MenuDriver m([](game::UltimateController& p) {
    p.lastTablePlayed = 6;
    p.chips = 100000;
  });
  m.menu->OpenTables();
  m.Seconds(0.6f);
  // Tapping the centred table plays it, as the play button does.
  m.Tap(MenuDriver::ScreenOf(m.menu->slidersTables[5].get()));
  m.Frames(1);
  ASSERT_EQ(m.world.activeScene(), game::kTableScene);
  EXPECT_EQ(m.profile->lastTablePlayed, 6);
  EXPECT_EQ(m.profile->tableBet1, 100000);
  EXPECT_EQ(m.profile->tableBet4, 1000000);
}

// Closing darkens every table, so none counts as centred on the next opening
// until the effect has worked on the two around the position.
TEST(MenuTablesTest, ClosingAndReopening) {
  MenuDriver m([](game::UltimateController& p) { p.lastTablePlayed = 3; });
  m.menu->OpenTables();
  m.Seconds(0.6f);
  ASSERT_EQ(CentredTable(m), 2);
  m.Tap("BackButton");
  EXPECT_FALSE(m.menu->tables);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(m.TableAlpha(i), 0.698f) << i;
    EXPECT_FLOAT_EQ(m.menu->slidersTables[std::size_t(i)]->localScale.x, 1.15f) << i;
  }
  m.Seconds(0.6f);
  EXPECT_EQ(m.Caption(), "Quick Play");
  // The back key closes the tables too, rather than asking to exit.
  m.menu->OpenTables();
  m.Seconds(0.6f);
  m.Back();
  EXPECT_FALSE(m.menu->tables);
  EXPECT_FALSE(m.menu->exitFlag);
}

// A damaged profile's table number opens the strip where it stands, on a
// table of the row; a theme no table plays keeps the previous stakes and the
// background, and is logged.
TEST(MenuTablesTest, NumbersOutOfRange) {
  {
    testsupport::LogCapture log;
    MenuDriver m([](game::UltimateController& p) { p.lastTablePlayed = 9; });
    m.menu->OpenTables();
    m.Seconds(0.6f);
    EXPECT_GE(CentredTable(m), 0);
    EXPECT_EQ(log.ErrorsWith("lastTablePlayed 9"), 1u);
  }
  {
    testsupport::LogCapture log;
    MenuDriver m([](game::UltimateController& p) {
      p.tableBet1 = 50;
      p.tableBet4 = 1000;
      p.currentBg = 1;
    });
    m.menu->StartGameTable(9);
    m.Frames(1);
    EXPECT_TRUE(m.profile->isTableGame);
    EXPECT_EQ(m.profile->tableBet1, 50);
    EXPECT_EQ(m.profile->tableBet4, 1000);
    EXPECT_EQ(m.profile->lastTablePlayed, 2);
    EXPECT_TRUE(m.ProgressionEvents().empty());
    EXPECT_EQ(log.ErrorsWith("theme 9"), 1u);
  }
}

// The stand-alone strip: each centred table's button and light are on, and
// its back control returns to the menu a tenth of a second later.
TEST(MenuTablesTest, TablesControllerOnItsOwnStrip) {
  MenuDriver m;
  engine::SceneDefinition strip;
  strip.name = "Tables";
  game::TablesController* tables = nullptr;
  strip.build = [&](engine::World& world) {
    auto* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>(engine::Vec2{1080, 1920});
    auto parts = content::menu::BuildTablesStrip(world, canvas, game::TablesController::kOverlayChild);
    tables = world.CreateObject("TablesController")->AddComponent<game::TablesController>();
    tables->scrollViewTables = parts.content->ref();
    for (int i = 0; i < 6; ++i) {
      tables->slidersTables[std::size_t(i)] = parts.items[std::size_t(i)]->ref();
      tables->ballsTables[std::size_t(i)] = parts.lights[std::size_t(i)]->ref();
    }
  };
  m.world.AddScene(strip);
  m.world.LoadSceneNow(m.world.sceneCount() - 1);
  m.Frames(2);
  tables->scrollViewTables->localPosition.x = 452;  // just past the second table
  m.Frames(2);
  for (int i = 0; i < 6; ++i) {
    auto* item = tables->slidersTables[std::size_t(i)].get();
    const bool centred = i == 1;
    EXPECT_EQ(item->GetComponent<engine::Button>()->interactable, centred) << i;
    EXPECT_EQ(tables->ballsTables[std::size_t(i)]->activeInHierarchy(), centred) << i;
    if (centred) {
      EXPECT_LT(MenuDriver::OverlayAlpha(item, 1), 0.3376f);
    }
  }
  tables->MainMenu();
  m.Seconds(0.05f);
  EXPECT_NE(m.world.activeScene(), game::kMenuScene);
  m.Seconds(0.1f);
  EXPECT_EQ(m.world.activeScene(), game::kMenuScene);
}

}  // namespace
