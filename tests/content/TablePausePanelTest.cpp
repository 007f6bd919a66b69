// The options panel at the table, played through the real scene: the back
// key and the pause button, the strip of backgrounds, the switches, and
// leaving for the menu while betting and in the middle of a hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/TableDriver.h"
#include "content/table/PausePanel.h"
#include "content/table/TableLayout.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "game/resources/ResourcePaths.h"
#include "game/widgets/BackKeyStack.h"
#include "game/widgets/extensions/HorizontalScrollSnap.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

// Drives the options panel through taps, drags and key presses on a fresh table, then reads the
// result from the scene objects, the controller and the profile. The small helpers look parts up
// by path under the pause menu, and after a press they let game time run so the panel's animation
// can finish before anything is checked. Tests that need a hand in progress stack the shoe first,
// so the cards and the final chip count are known. Tests that leave the table also check that the
// profile's chips and its ledger still agree.
engine::GameObject* PanelPart(TableDriver& t, const char* path) { return t.gpc->pauseMenu->Find(path); }
bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }
bool PanelOpen(TableDriver& t) { return Shown(PanelPart(t, "Dim")); }
bool QuestionOpen(TableDriver& t) { return Shown(PanelPart(t, "LeaveQuestion/Root")); }

// The ASSERT ends only this helper, not the test that called it, so a hidden part is reported by
// its path and the test runs on without the tap. Checking visibility first also keeps a null part
// from being dereferenced.
void TapPart(TableDriver& t, const char* path) {
  engine::GameObject* o = PanelPart(t, path);
  ASSERT_TRUE(Shown(o)) << path;
  t.TapButton(o->GetComponent<engine::Button>());
}
void OpenWithButton(TableDriver& t) {
  t.TapButton(t.gpc->canvas->Find("MenuButton")->GetComponent<engine::Button>());
  t.Seconds(0.5f);
}
// The wait lets the panel or the question finish changing before the caller reads what is shown. A
// check made straight after the key press could see the old state.
void Back(TableDriver& t) {
  t.PressKey(engine::Key::Escape);
  t.Seconds(0.4f);
}
// The overlay is the thumbnail's second child, so reordering the children breaks this lookup. A
// chosen thumbnail reads about -0.01, just below zero, and one fully out of the middle reads
// 0.698.
float OverlayAlpha(TableDriver& t, int thumb) {
  return t.gpc->Sliders[std::size_t(thumb)]->GetChild(1)->GetComponent<engine::UiImage>()->color.a;
}
float Scale(TableDriver& t, int thumb) { return t.gpc->Sliders[std::size_t(thumb)]->localScale.x; }
// A hand dealt and waiting for the player: 10 + 7 against a 9.
void DealHand(TableDriver& t) {
  // The bet has to be on the spot before the deal button is tapped. The shoe is dealt alternately,
  // so the player gets 10 and 7 and the dealer 9 and 8: standing gives 17 against 17.
  t.TapRackChip(2);  // 100
  t.Seconds(0.5f);
  t.StackShoe({"10S", "9H", "7D", "8C"});
  t.TapButton(t.gpc->dealButton.get());
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Frames(2);
}
// Chips in hand plus chips on the table must equal the opening amount plus credits minus losses.
// Forfeiting a bet of 100 empties staked without refilling chips, so the sum holds only if lost
// grows by 100.
void ExpectLedgerBalances(const TableDriver& t) {
  const game::WalletLedger& l = t.profile->ledger;
  EXPECT_NEAR(t.profile->chips + l.staked, l.opening + l.credited - l.lost, 1e-9);
}

// The third press matters: it shows that closing the panel leaves the back key ready to open it
// again. Closing is checked by the paused flag, by the animation state and by what is visible,
// since one could change without the others.
TEST(TablePausePanelTest, BackKeyOpensAndClosesThePanelAndThePauseButtonOpensIt) {
  TableDriver t;
  Back(t);
  EXPECT_TRUE(t.gpc->_paused);
  EXPECT_TRUE(PanelOpen(t));
  EXPECT_TRUE(Shown(PanelPart(t, "Body/Panel")));
  EXPECT_FALSE(Shown(PanelPart(t, "Body/PanelTable")));
  Back(t);
  EXPECT_FALSE(t.gpc->_paused);
  EXPECT_EQ(TableDriver::StateOf(t.gpc->pauseMenu.get()), "PauseGo");
  EXPECT_FALSE(PanelOpen(t));
  Back(t);
  EXPECT_TRUE(t.gpc->_paused) << "a third press opens it again";
  TapPart(t, "Body/ResumeButton");
  t.Seconds(0.4f);
  EXPECT_FALSE(t.gpc->_paused);
  EXPECT_FALSE(PanelOpen(t));
  OpenWithButton(t);
  EXPECT_TRUE(t.gpc->_paused);
  EXPECT_EQ(TableDriver::StateOf(t.gpc->pauseMenu.get()), "PauseCome");
}

TEST(TablePausePanelTest, AThemedTableOpensItsOwnVariant) {
  // Sound starts switched off so that the themed knob has to show a value taken from the profile.
  // The knob sits at 35.3 for off and at -35.3 for on, and one tap must move both the flag and the
  // knob.
  TableDriver t([](game::UltimateController& p) {
    p.isTableGame = true;
    p.tableBet1 = 100;
    p.tableBet2 = 500;
    p.tableBet3 = 1000;
    p.tableBet4 = 5000;
    p.chips = 20000;
    p.sound = false;
  });
  Back(t);
  EXPECT_EQ(TableDriver::StateOf(t.gpc->pauseMenu.get()), "PauseComeTable");
  EXPECT_TRUE(Shown(PanelPart(t, "Body/PanelTable")));
  EXPECT_FALSE(Shown(PanelPart(t, "Body/Panel")));
  // The themed set was drawn from the profile when the table started.
  EXPECT_FLOAT_EQ(t.gpc->soundMulti->localPosition.x, 35.3f);
  t.TapButton(t.gpc->soundMulti->parent()->GetComponent<engine::Button>());
  EXPECT_TRUE(t.profile->sound);
  EXPECT_FLOAT_EQ(t.gpc->soundMulti->localPosition.x, -35.3f);
}

// The back key answers what lies on top: the question, then the panel, then
// a popup that came up while the panel was open.
TEST(TablePausePanelTest, BackKeySequencesWithThePanelOpen) {
  {
    TableDriver t;
    // A hand must be in play here, because while betting the menu button leaves at once and no
    // question would appear. The first back press then closes only the question, and the second
    // closes the panel.
    DealHand(t);
    Back(t);
    TapPart(t, "Body/MainMenuButton");
    ASSERT_TRUE(QuestionOpen(t));
    Back(t);
    EXPECT_FALSE(QuestionOpen(t)) << "the question answers no";
    EXPECT_TRUE(PanelOpen(t));
    EXPECT_FALSE(t.gpc->leaving_);
    Back(t);
    EXPECT_FALSE(PanelOpen(t));
    EXPECT_FALSE(t.gpc->_paused);
    EXPECT_DOUBLE_EQ(t.profile->bet, 100) << "the hand is still in play";
  }
  {
    // This profile makes the level check bring up a popup worth 300 chips. The popup arrives after
    // the panel, yet the panel must stay on top of the key stack: chips remain 1000 after the
    // first back press and become 1300 after the second.
    TableDriver t([](game::UltimateController& p) {
      p.exp = 40;
      p.lastLevel = 1;
    });
    Back(t);
    t.gpc->LevelCalculator();
    t.gpc->LevelUp();  // the level check of a betting phase, while the panel is open
    t.Seconds(0.8f);
    auto* keys = t.gpc->canvas->GetComponent<game::BackKeyStack>();
    EXPECT_EQ(keys->top(), PanelPart(t, "Dim")) << "the panel is drawn over the popup";
    Back(t);
    EXPECT_FALSE(t.gpc->_paused);
    EXPECT_DOUBLE_EQ(t.profile->chips, 1000) << "the bonus is not collected behind the panel";
    Back(t);
    EXPECT_DOUBLE_EQ(t.profile->chips, 1300) << "then the popup answers";
    EXPECT_FALSE(t.gpc->_paused);
  }
}

// The strip at the positions that matter; checked on the first frame, before
// the view springs back from past its end.
TEST(TablePausePanelTest, TheBackgroundStripAtItsPositions) {
  // Thumbnails are counted from 0 and backgrounds from 1, so thumbnail 2 belongs to background 3.
  // The expected looks are read after one frame and the chosen background after two.
  struct Case {
    float x;
    std::vector<std::pair<int, std::pair<float, float>>> looks;  // thumbnail: scale, overlay alpha
    int chosenAfter;                                             // currentBg a frame later
  } cases[] = {
      {477.24f, {{0, {0.9f, -0.01f}}, {1, {0.65f, 0.698f}}}, 1},
      // t = (372.3 - 320) / (372.3 - 267.26) = 0.49791
      {320.0f, {{1, {0.77552f, 0.34252f}}, {2, {0.77448f, 0.34548f}}}, 3},
      {490.0f, {{0, {0.9f, -0.01f}}, {1, {0.65f, 0.698f}}}, 1},
      // Nothing changes: the look the strip opened with, background 3 a tenth inside its band.
      {500.0f, {{2, {0.8998f, -0.0095f}}, {0, {0.65f, 0.698f}}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    TableDriver t;
    Back(t);
    // Pages lie 105 apart and the strip moves left as the number rises, so background 3 is two
    // steps below the first page's x. The cases that expect 3 afterwards rely on this starting
    // choice.
    ASSERT_NEAR(t.gpc->scrollView->localPosition.x, content::table::kStripFirstPageX - 2 * 105.0f, 0.01f)
        << "the strip opens on background 3";
    ASSERT_EQ(t.profile->currentBg, 3);
    t.gpc->scrollView->localPosition.x = c.x;
    t.Frames(1);
    for (auto& [thumb, look] : c.looks) {
      EXPECT_NEAR(Scale(t, thumb), look.first, 1e-4f) << thumb;
      EXPECT_NEAR(OverlayAlpha(t, thumb), look.second, 1e-4f) << thumb;
    }
    // Halfway between two pages neither overlay falls below 0.3376, and the choice made earlier,
    // background 3, stands.
    if (c.x == 320.0f) {
      EXPECT_GE(OverlayAlpha(t, 1), 0.3376f);
      EXPECT_GE(OverlayAlpha(t, 2), 0.3376f);
    }
    t.Frames(1);
    EXPECT_EQ(t.profile->currentBg, c.chosenAfter);
  }
}

TEST(TablePausePanelTest, DraggingTheStripChangesTheTableAtOnce) {
  TableDriver t;
  Back(t);
  engine::Vec3 strip = PanelPart(t, "Body/Strip")->position();
  const engine::Vec2 at = engine::CanvasToScreen({strip.x + content::table::kStripFirstPageX, strip.y});
  // The swipe goes left, which moves on to a higher number, from background 3 to 4. The wait
  // afterwards gives the strip time to settle on a page before the choice is read.
  t.Drag(at, at + engine::Vec2{-150, 0}, 6);  // a quick swipe: one page on
  t.Seconds(1.5f);
  EXPECT_EQ(t.profile->currentBg, 4);
  EXPECT_EQ(t.gpc->bg->sprite, t.world.resources.LoadSprite(game::BackgroundSpritePath(4)));
  // A slow drag back over two pages ends on the nearest one.
  t.world.input.PointerDown(0, at);
  t.Frames(1);
  // Forty small moves, one a frame, make this a slow drag, so the strip should stop by position
  // and not by speed. Moving right goes back through the numbers, from 4 to 2.
  for (int i = 1; i <= 40; ++i) {
    t.world.input.PointerMove(0, at + engine::Vec2{220.0f * float(i) / 40.0f, 0});
    t.Frames(1);
  }
  t.world.input.PointerUp(0, at + engine::Vec2{220, 0});
  t.Seconds(1.5f);
  EXPECT_EQ(t.profile->currentBg, 2);
  // A tap on a thumbnail brings it to the middle.
  t.TapButton(t.gpc->Sliders[5]->GetComponent<engine::Button>());
  t.Seconds(2.0f);
  EXPECT_EQ(t.profile->currentBg, 6);
  Back(t);
  EXPECT_EQ(t.profile->currentBg, 6) << "the choice stays once the panel is closed";
}

// The strip jumping over a whole band in one frame (a fast finger) must not
// leave the thumbnail it jumped from looking chosen.
TEST(TablePausePanelTest, AJumpOverABandLeavesNoStaleChoice) {
  TableDriver t;
  Back(t);
  // Setting the position directly skips background 3 altogether, which a drag in small steps would
  // not do. Two frames after each jump let the choice follow the new position, and thumbnail 1,
  // the one for background 2, must then have its full overlay back.
  t.gpc->scrollView->localPosition.x = content::table::kStripFirstPageX - 105.0f;  // background 2
  t.Frames(2);
  ASSERT_EQ(t.profile->currentBg, 2);
  t.gpc->scrollView->localPosition.x = content::table::kStripFirstPageX - 3 * 105.0f;  // background 4
  t.Frames(2);
  EXPECT_EQ(t.profile->currentBg, 4);
  EXPECT_NEAR(OverlayAlpha(t, 1), 0.698f, 1e-6f);
}

TEST(TablePausePanelTest, ASaveWithABackgroundOutOfRangeOpensOnAValidOne) {
  std::vector<std::string> errors;
  // The hook gets a bare pointer to the local vector, so it has to be removed before the vector
  // goes out of scope. It is installed before the table is built so that errors logged during
  // start-up are caught too.
  engine::SetLogHook(
      [](bool error, std::string_view line, void* self) {
        if (error) static_cast<std::vector<std::string>*>(self)->emplace_back(line);
      },
      &errors);
  {
    TableDriver t([](game::UltimateController& p) { p.currentBg = 99; });
    Back(t);
    EXPECT_EQ(t.profile->currentBg, 3);
    EXPECT_NEAR(t.gpc->scrollView->localPosition.x, content::table::kStripFirstPageX - 2 * 105.0f, 0.01f);
  }
  engine::SetLogHook(nullptr, nullptr);
  bool logged = false;
  for (auto& e : errors) logged = logged || e.find("background number 99") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(TablePausePanelTest, SwitchesTakeEffectAtOnce) {
  TableDriver t([](game::UltimateController& p) {
    p.sound = true;
    p.music = true;
    p.vibrate = false;
    p.fastMode = false;
  });
  EXPECT_FLOAT_EQ(t.world.time.timeScale, 1.0f);
  // Drawn from the profile when the table started.
  EXPECT_FLOAT_EQ(t.gpc->vibration->localPosition.x, 35.3f);
  EXPECT_FALSE(t.gpc->vibrationOnText->GetComponent<engine::Text>()->enabled());
  EXPECT_TRUE(t.gpc->vibrationOffText->GetComponent<engine::Text>()->enabled());
  Back(t);
  // Each entry pairs a flag in the profile with the knob that shows it, both as member pointers,
  // so one loop can test the four rows. Three start on or off differently from each other, which
  // exercises both directions.
  struct Flip {
    const char* row;
    bool game::UltimateController::*flag;
    engine::Ref<engine::GameObject> game::GamePlayController::*knob;
  } flips[] = {{"sound", &game::UltimateController::sound, &game::GamePlayController::sound},
               {"music", &game::UltimateController::music, &game::GamePlayController::music},
               {"vibration", &game::UltimateController::vibrate, &game::GamePlayController::vibration},
               {"fastMode", &game::UltimateController::fastMode, &game::GamePlayController::fastMode}};
  for (const Flip& f : flips) {
    SCOPED_TRACE(f.row);
    const bool before = t.profile->*f.flag;
    engine::GameObject* knob = (t.gpc->*f.knob).get();
    t.TapButton(knob->parent()->GetComponent<engine::Button>());
    EXPECT_EQ(t.profile->*f.flag, !before);
    // The flag has just been flipped, so a switch that was on now has its knob at 35.3 and its
    // label at -17.6. Fast mode goes the other way, from off to on, and ends at -35.3.
    EXPECT_FLOAT_EQ(knob->localPosition.x, before ? 35.3f : -35.3f);
    EXPECT_FLOAT_EQ(knob->localPosition.y, -0.6f);
    auto* onText = knob->parent()->Find("OnText");
    EXPECT_FLOAT_EQ(onText->localPosition.x, before ? -17.6f : 17.6f);
    EXPECT_FLOAT_EQ(knob->parent()->Find("OnTextTr")->localPosition.x, before ? -17.8f : 17.8f);
    EXPECT_EQ(onText->GetComponent<engine::Text>()->enabled(), !before);
    EXPECT_EQ(knob->parent()->Find("OffText")->GetComponent<engine::Text>()->enabled(), before);
  }
  // Fast mode was flipped on in the loop, which speeds time up to 1.3. Sound was flipped off
  // there, so its source must be disabled without a new table being loaded.
  EXPECT_FLOAT_EQ(t.world.time.timeScale, 1.3f);
  EXPECT_FALSE(t.gpc->ses->enabled()) << "the table's sound follows at once";
  t.TapButton(t.gpc->fastMode->parent()->GetComponent<engine::Button>());
  EXPECT_FLOAT_EQ(t.world.time.timeScale, 1.0f);
}

TEST(TablePausePanelTest, LeavingWhileBettingReturnsTheStakes) {
  TableDriver t;
  t.TapRackChip(2);  // 100
  t.TapRackChip(1);  // 50
  t.DragRackChip(0, content::table::kSideBetPos);
  t.DragRackChip(0, content::table::kSideBetPos);
  t.Seconds(0.6f);
  ASSERT_DOUBLE_EQ(t.profile->bet, 150);
  ASSERT_DOUBLE_EQ(t.profile->sideBet, 20);
  // Counted after the bets are placed, so that the one new event can only come from leaving. It
  // returns both stakes together: 150 on the main bet and 20 on the side bet make 170.
  const std::size_t eventsBefore = t.ResourceEvents().size();
  Back(t);
  TapPart(t, "Body/MainMenuButton");
  t.Frames(3);
  EXPECT_EQ(t.world.activeScene(), game::kMenuScene) << "left at once: nothing to ask";
  EXPECT_DOUBLE_EQ(t.profile->chips, 1000);
  EXPECT_DOUBLE_EQ(t.profile->bet, 0);
  EXPECT_DOUBLE_EQ(t.profile->sideBet, 0);
  auto events = t.ResourceEvents();
  ASSERT_EQ(events.size(), eventsBefore + 1);
  EXPECT_EQ(events.back().itemId, "Correction");
  EXPECT_DOUBLE_EQ(events.back().amount, 170);
  ExpectLedgerBalances(t);
}

TEST(TablePausePanelTest, LeavingDuringAHandAsksFirst) {
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    TableDriver t;
    // Confirming destroys the table, so this reference is tested for validity instead of using the
    // controller through the driver. It turns false once the menu has replaced the scene.
    engine::Ref<game::GamePlayController> table(t.gpc);
    DealHand(t);
    Back(t);
    TapPart(t, "Body/MainMenuButton");
    ASSERT_TRUE(QuestionOpen(t));
    EXPECT_DOUBLE_EQ(t.profile->bet, 100) << "nothing is given up before the answer";
    EXPECT_EQ(t.world.activeScene(), game::kTableScene);
    TapPart(t, confirm ? "LeaveQuestion/Root/Panel/YesButton" : "LeaveQuestion/Root/Panel/NoButton");
    t.Frames(3);
    if (confirm) {
      EXPECT_FALSE(table) << "the menu replaced the table";
      EXPECT_EQ(t.world.activeScene(), game::kMenuScene);
      EXPECT_DOUBLE_EQ(t.profile->chips, 900) << "the hand is forfeited";
      EXPECT_DOUBLE_EQ(t.profile->bet, 0);
      EXPECT_DOUBLE_EQ(t.profile->ledger.lost, 100);
    } else {
      ASSERT_TRUE(table);
      EXPECT_FALSE(QuestionOpen(t));
      EXPECT_TRUE(PanelOpen(t));
      // The answer no leaves the panel open, so it has to be closed before the stand button is
      // tapped and the hand is played out.
      Back(t);
      t.TapButton(t.gpc->standButton.get());  // 17 against 9 + 8
      ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 8.0f));
      EXPECT_DOUBLE_EQ(t.profile->chips, 1000) << "the hand was played out: 17 against 17 pushes";
    }
    ExpectLedgerBalances(t);
  }
}

TEST(TablePausePanelTest, ThePanelKeepsTheRackUntouchedAndGivesItBackAsItWas) {
  TableDriver t;
  // Entries 0 to 3 are rack chips, 5 is the side-bet spot and 4 the main bet spot, which keeps its
  // collider while the panel is open and is therefore checked apart.
  auto area = [&](int entry) { return t.RackChip(entry)->GetComponent<engine::BoxCollider2D>()->enabled(); };
  Back(t);
  for (int entry : {0, 1, 2, 3, 5}) EXPECT_FALSE(area(entry)) << entry;
  EXPECT_TRUE(t.gpc->chips[4]->GetComponent<engine::BoxCollider2D>()->enabled()) << "the bet spot stays";
  Back(t);
  t.Seconds(0.2f);
  for (int entry : {0, 1, 2, 3, 5}) EXPECT_TRUE(area(entry)) << entry;

  // During a hand the rack is already locked when the panel opens. Closing must restore that
  // earlier state and not simply switch the colliders on, or chips could be moved in the middle of
  // a hand.
  DealHand(t);
  Back(t);
  Back(t);
  t.Seconds(0.2f);
  for (int entry : {0, 1, 2, 3, 5}) EXPECT_FALSE(area(entry)) << "the rack stays locked in a hand: " << entry;
}

}  // namespace
