// The simple paging control on a real scroll view, dragged by a finger
// through the event system: where it opens, how pages lie, fast swipes and
// the snap, the page buttons and bullets, pages added and removed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/profile/UltimateController.h"
#include "game/scenes/SceneIndex.h"
#include "game/widgets/extensions/HorizontalScrollSnap.h"
#include "platform/TestTempDir.h"

namespace {

using PagingSnap = game::ui::extensions::HorizontalScrollSnap;

constexpr float kPagingFrame = 1.0f / 60.0f;
constexpr float kViewWidth = 600.0f;

// How a test strip is set up before its scene wakes it.
struct StripSetup {
  int pages = 5;
  std::int32_t pageStep = 200;
  std::int32_t startingScreen = 0;
  bool bullets = false;
  bool buttons = false;
  std::function<void(PagingSnap&)> flags;
};

// Fixture with one control in a world of its own. A test passes a StripSetup to Open, the scene's
// builder reads it back from `setup`, and Swipe, Frames and SettleGlide then drive the strip by
// input and time. `snap` and `profile` are plain pointers to components the world holds.
class PagingTest : public ::testing::Test {
 protected:
  PagingTest() {
    engine::SetLogToStderr(false);
    // The hook is a plain function, so the fixture travels as the raw pointer `self`; the
    // destructor has to take the hook off before the fixture is gone.
    engine::SetLogHook(
        [](bool error, std::string_view line, void* self) {
          if (error) static_cast<PagingTest*>(self)->errors.emplace_back(line);
        },
        this);
    world.app.persistentDataPath = dir.path().string();
    // Scene 0 holds the profile, which then lives on; 1 and 2 hold the strip.
    world.AddScene({"Start", nullptr, [](engine::World& w) {
                      w.CreateObject("UltimateController")->AddComponent<game::UltimateController>();
                    }});
    // Indices follow the order of adding, so Menu is 1, Table 2 and Other 3, the number the
    // "another scene" case loads. The builders capture `this` and read `setup` at load time, not
    // here.
    for (const char* name : {"Menu", "Table", "Other"})
      world.AddScene({name, nullptr, [this](engine::World& w) { BuildStrip(w); }});
    world.LoadSceneNow(game::kLoadingScene);
    profile = game::UltimateController::Instance();
  }
  ~PagingTest() override {
    // Shut down here and not by the member's own destructor: `errors` is declared after `world`
    // and would be destroyed first, while the hook could still append to it.
    world.Shutdown();
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
  }

  void BuildStrip(engine::World& w) {
    auto* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* view = w.CreateObject("Strip", canvas);
    view->AddComponent<engine::RectTransform>(engine::Vec2{kViewWidth, 300});
    view->AddComponent<engine::UiImage>();  // takes the finger
    auto* scroll = view->AddComponent<engine::ScrollView>();
    auto* content = w.CreateObject("Content", view);
    content->AddComponent<engine::RectTransform>(engine::Vec2{kViewWidth, 300});
    scroll->content = content->ref();
    for (int i = 0; i < setup.pages; ++i)
      w.CreateObject("Page" + std::to_string(i), content)
          ->AddComponent<engine::RectTransform>(engine::Vec2{180, 280});
    auto* snap = view->AddComponent<PagingSnap>();
    snap->PageStep = setup.pageStep;
    snap->StartingScreen = setup.startingScreen;
    if (setup.flags) setup.flags(*snap);
    if (setup.bullets) {
      auto* bullets = w.CreateObject("Bullets", canvas);
      for (int i = 0; i < setup.pages; ++i)
        w.CreateObject("Bullet" + std::to_string(i), bullets)->AddComponent<engine::Toggle>();
      snap->Pagination = bullets->ref();
    }
    if (setup.buttons) {
      for (const char* name : {"Next", "Prev"}) {
        auto* b = w.CreateObject(name, canvas);
        b->AddComponent<engine::RectTransform>(engine::Vec2{80, 80});
        b->AddComponent<engine::Button>();
        (std::string(name) == "Next" ? snap->NextButton : snap->PrevButton) = b->ref();
      }
    }
  }

  // Opens the strip in `scene`, with the profile as `setUp` leaves it.
  PagingSnap* Open(int scene, StripSetup s = {},
                   const std::function<void(game::UltimateController&)>& setUp = {}) {
    // Both steps must come before the load: BuildStrip reads the member, and the control picks its
    // opening page from the profile. What `setUp` writes stays in the profile for later Opens in
    // the same test.
    setup = std::move(s);
    if (setUp) setUp(*profile);
    world.LoadSceneNow(scene);
    Frames(1);  // the control starts
    snap = world.FindObjectOfType<PagingSnap>();
    // The listener is added after the first frame, so nothing told while opening is counted. The
    // reset drops the count of an earlier Open in the same test.
    changes = 0;
    snap->AddScreenChangedListener([this] { ++changes; });
    return snap;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kPagingFrame);
  }
  float ContentX() const { return world.FindObject("Content")->localPosition.x; }
  // The content x that puts the page in the middle, so it falls as the page number rises: with a
  // step of 200, page 2 gives -400. A page out of range makes at() throw.
  float PageX(int page) const { return snap->positions().at(std::size_t(page)).x; }
  // A finger on the strip's middle moved `dx` pixels over `frames` frames, then lifted.
  void Swipe(float dx, int frames) {
    const engine::Vec2 from = engine::CanvasToScreen({0, 0});
    world.input.PointerDown(0, from);
    Frames(1);
    // One move per frame in equal parts: -450 over 8 frames goes in steps of -56.25. The last move
    // already reaches the full `dx`, so the release adds no movement.
    for (int i = 1; i <= frames; ++i) {
      world.input.PointerMove(0, from + engine::Vec2{dx * float(i) / float(frames), 0});
      Frames(1);
    }
    world.input.PointerUp(0, from + engine::Vec2{dx, 0});
    Frames(1);
  }
  // The glide ends, and a view pulled past its end springs back.
  void SettleGlide() {
    // The cap of 600 frames, ten seconds, keeps a glide that does not end from hanging the test.
    for (int i = 0; i < 600 && snap->gliding(); ++i) Frames(1);
    Frames(60);
  }

  testing_support::TempDir dir;
  engine::World world;
  game::UltimateController* profile = nullptr;
  StripSetup setup;
  PagingSnap* snap = nullptr;
  int changes = 0;
  std::vector<std::string> errors;
};

TEST_F(PagingTest, PagesLieAStepApartAndEachCanStandInTheMiddle) {
  StripSetup s;
  s.pageStep = 0;  // derived: three views wide
  Open(game::kMenuScene, s);
  ASSERT_EQ(snap->pageCount(), 5);
  EXPECT_EQ(snap->PageStep, 3 * int(kViewWidth));
  auto* content = world.FindObject("Content");
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(content->children()[std::size_t(i)]->localPosition.x, 1800.0f * float(i));
    // At its position the page's middle is the view's middle.
    EXPECT_NEAR(PageX(i) + 1800.0f * float(i), 0.0f, 0.01f);
  }
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(ContentX(), PageX(0));
}

// Each case has 12 pages and starts on page 4, so an expected 4 means the profile was not
// followed. Numbered choices count from one, so currentDeck 3 opens page 2, while six decks open
// page 3. A background out of range is held to the ends: 99 gives page 11 and -7 gives page 0,
// both with an error logged. Profile values carry over from case to case.
TEST_F(PagingTest, OpensOnThePlayersChoice) {
  using P = game::UltimateController;
  struct Case {
    const char* name;
    int scene;
    std::function<void(PagingSnap&)> flags;
    std::function<void(P&)> setUp;
    int page;
    bool logged;
  } cases[] = {
      {"card design", game::kMenuScene, [](auto& s) { s.deck = true; }, [](P& p) { p.currentDeck = 3; }, 2,
       false},
      {"avatar g3", game::kMenuScene, [](auto& s) { s.profile = true; }, [](P& p) { p.character = "g3"; }, 5,
       false},
      {"unknown avatar keeps the scene's page", game::kMenuScene, [](auto& s) { s.profile = true; },
       [](P& p) { p.character = "x9"; }, 4, false},
      {"six decks", game::kMenuScene, [](auto& s) { s.deckCount = true; }, [](P& p) { p.deckCount = 6; }, 3,
       false},
      {"five decks keeps the scene's page", game::kMenuScene, [](auto& s) { s.deckCount = true; },
       [](P& p) { p.deckCount = 5; }, 4, false},
      {"last table", game::kMenuScene, [](auto& s) { s.tables = true; }, [](P& p) { p.lastTablePlayed = 6; },
       5, false},
      {"the deck flag comes first", game::kMenuScene,
       [](auto& s) {
         // Both flags are set with choices that differ: deck 2 means page 1, while "g3" alone
         // opens page 5 as above, so the result shows which flag won.
         s.profile = true;
         s.deck = true;
       },
       [](P& p) {
         p.currentDeck = 2;
         p.character = "g3";
       },
       1, false},
      {"no flag", game::kMenuScene, {}, {}, 4, false},
      {"table background", game::kTableScene, {}, [](P& p) { p.currentBg = 3; }, 2, false},
      {"background beyond the strip", game::kTableScene, {}, [](P& p) { p.currentBg = 99; }, 11, true},
      {"background below the strip", game::kTableScene, {}, [](P& p) { p.currentBg = -7; }, 0, true},
      {"another scene", 3, {}, {}, 1, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    StripSetup s;
    s.pages = 12;
    s.startingScreen = 4;
    s.flags = c.flags;
    errors.clear();
    Open(c.scene, s, c.setUp);
    EXPECT_EQ(snap->CurrentPage(), c.page);
    // Checked without settling first: the strip opens in place and does not glide there.
    EXPECT_FLOAT_EQ(ContentX(), PageX(c.page));
    EXPECT_EQ(!errors.empty(), c.logged);
    if (c.logged) {
      EXPECT_NE(errors.front().find("it opens on page " + std::to_string(c.page)), std::string::npos);
    }
  }
}

// Pages are 200 apart. From page 1 at -200, a drag of -450 brings the content to about -650,
// nearest to page 3 at -600; done in 8 frames it still turns only to page 2. A quick drag of -90
// is too short to count as fast and is less than half a page, so it falls back to page 1.
TEST_F(PagingTest, AQuickDragTurnsExactlyOnePageAndASlowOneSnapsToTheNearest) {
  struct Case {
    const char* name;
    int start;
    float dx;  // finger movement; negative moves the content left (onwards)
    int frames;
    int page;
    bool fast;
  } cases[] = {
      {"quick, past two pages", 1, -450, 8, 2, true},
      {"quick, back", 2, 150, 8, 1, true},
      {"quick but short", 1, -90, 8, 1, false},
      {"slow, past two pages", 1, -450, 40, 3, false},
      {"slow, a little over half a page", 1, -110, 40, 2, false},
      // Past the ends the content follows the finger only part of the way.
      {"quick onwards on the last page", 4, -400, 8, 4, true},
      {"quick back on the first page", 0, 400, 8, 0, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    StripSetup s;
    s.startingScreen = c.start;
    Open(game::kMenuScene, s);
    Swipe(c.dx, c.frames);
    EXPECT_EQ(snap->fastSwipe, c.fast);
    EXPECT_EQ(changes, c.fast ? 2 : 1) << "a fast swipe tells twice";
    SettleGlide();
    EXPECT_NEAR(ContentX(), PageX(c.page), 0.01f);
    EXPECT_EQ(snap->CurrentPage(), c.page);
  }
}

TEST_F(PagingTest, AFastSwipeRecordsItsPageOnlyNearTheEndOfTheGlide) {
  StripSetup s;
  s.startingScreen = 1;
  s.bullets = true;
  Open(game::kMenuScene, s);
  auto bulletOn = [&](int i) {
    return world.FindObject("Bullets")->children()[std::size_t(i)]->GetComponent<engine::Toggle>()->isOn();
  };
  EXPECT_TRUE(bulletOn(1));
  Swipe(-150, 6);
  ASSERT_TRUE(snap->fastSwipe);
  EXPECT_TRUE(bulletOn(2)) << "the bullet shows the page it heads for";
  EXPECT_FALSE(bulletOn(1));
  int framesFar = 0;
  // The swipe leaves the content well short of page 2 at -400, and until the gap is under 10 the
  // current page must still read 1. Testing gliding() as well ends the loop if the glide stops
  // early.
  while (snap->gliding() && std::fabs(ContentX() - PageX(2)) >= 10.0f) {
    EXPECT_EQ(snap->CurrentPage(), 1);
    Frames(1);
    ++framesFar;
  }
  // Without this, a glide that began within 10 of its target would skip the check inside the loop
  // unnoticed.
  EXPECT_GT(framesFar, 0);
  EXPECT_EQ(snap->CurrentPage(), 2);
}

TEST_F(PagingTest, TheFingerStopsAGlide) {
  StripSetup s;
  s.startingScreen = 1;
  Open(game::kMenuScene, s);
  snap->GoToScreen(3);
  Frames(3);
  ASSERT_TRUE(snap->gliding());
  // Caught on the way and held a while: the strip ends on the page nearest
  // to where the finger left it, not on the glide's target.
  const engine::Vec2 from = engine::CanvasToScreen({0, 0});
  world.input.PointerDown(0, from);
  Frames(1);
  world.input.PointerMove(0, from + engine::Vec2{-30, 0});
  // Held for 40 frames, as long as the slow drags above, so the release does not count as a fast
  // swipe.
  Frames(40);
  EXPECT_FALSE(snap->gliding());
  const float released = ContentX();
  world.input.PointerUp(0, from + engine::Vec2{-30, 0});
  Frames(1);
  EXPECT_FALSE(snap->fastSwipe);
  SettleGlide();
  // Only pages 1 and 2 are compared, which holds while three frames of glide plus the 30 px drag
  // leave the content short of -500, half way from page 2 to page 3.
  const int nearest = std::fabs(released - PageX(1)) < std::fabs(released - PageX(2)) ? 1 : 2;
  EXPECT_EQ(snap->CurrentPage(), nearest);
  EXPECT_NEAR(ContentX(), PageX(nearest), 0.01f);
}

TEST_F(PagingTest, ButtonsTurnOnePageAndAlwaysTell) {
  StripSetup s;
  s.pages = 3;
  s.buttons = true;
  Open(game::kMenuScene, s);
  auto click = [&](const char* name) { world.FindObject(name)->GetComponent<engine::Button>()->Click(); };
  click("Prev");
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_EQ(changes, 1);
  click("Next");
  click("Next");
  click("Next");  // on the last page: nothing to turn, still told
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_EQ(changes, 4);
  SettleGlide();
  EXPECT_NEAR(ContentX(), PageX(2), 0.01f);

  // Gliding somewhere is not turning there; a page that is not there is ignored.
  snap->GoToScreen(0);
  // With three pages, 7 is out of range: the call must leave the running glide to page 0 as it is.
  snap->GoToScreen(7);
  SettleGlide();
  EXPECT_NEAR(ContentX(), PageX(0), 0.01f);
  snap->NextScreenCommand();
  EXPECT_EQ(changes, 4) << "gliding tells nobody";
}

TEST_F(PagingTest, ClosestPageAndPageOfAPosition) {
  Open(game::kMenuScene);
  // Halfway between pages 1 and 2: the earlier page wins.
  const engine::Vec3 half{(PageX(1) + PageX(2)) / 2, 0, 0};
  // Half way is (-200 + -400) / 2 = -300; the search returns -200, the position of page 1.
  EXPECT_EQ(snap->GetPageforPosition(snap->FindClosestFrom(half, {})), 1);
  EXPECT_EQ(snap->GetPageforPosition({PageX(3), 0, 0}), 3);
  // A position must match a page's own; one pixel off gives 0, which cannot be told from a real
  // match on the first page.
  EXPECT_EQ(snap->GetPageforPosition({PageX(3) + 1, 0, 0}), 0) << "not a page position";
}

TEST_F(PagingTest, PagesAddedAndRemovedAtRunTime) {
  StripSetup s;
  s.pages = 3;
  s.startingScreen = 2;
  Open(game::kMenuScene, s);
  auto* page = world.CreateObject("Extra");
  page->AddComponent<engine::RectTransform>(engine::Vec2{180, 280});
  snap->AddChild(page);
  ASSERT_EQ(snap->pageCount(), 4);
  EXPECT_EQ(page->parent(), world.FindObject("Content"));
  EXPECT_FLOAT_EQ(page->localPosition.x, 600.0f);
  EXPECT_FLOAT_EQ(ContentX(), PageX(2)) << "the view stays on its page";

  EXPECT_EQ(snap->RemoveChild(-1), nullptr);
  EXPECT_EQ(snap->RemoveChild(5), nullptr);
  EXPECT_EQ(snap->pageCount(), 4);
  // The removed page is handed back detached, with no parent, and is still a usable object.
  engine::GameObject* gone = snap->RemoveChild(3);
  EXPECT_EQ(gone, page);
  EXPECT_EQ(gone->parent(), nullptr);
  // The strip stands on page 2 of three. Removing the first leaves two, so index 2 no longer
  // exists and the current page becomes 1, with the content moved to match.
  gone = snap->RemoveChild(0);
  ASSERT_NE(gone, nullptr);
  EXPECT_EQ(gone->name, "Page0");
  ASSERT_EQ(snap->pageCount(), 2);
  EXPECT_EQ(snap->CurrentPage(), 1) << "the current page falls back to the last one left";
  EXPECT_FLOAT_EQ(ContentX(), PageX(1));
}

}  // namespace

namespace {

TEST_F(PagingTest, TheWheelOverTheStripTurnsOnePageANotch) {
  Open(game::kMenuScene);
  const engine::Vec2 over = engine::CanvasToScreen({0, 0});
  world.input.PointerMove(0, over);
  world.input.WheelTurn(2);
  Frames(1);
  EXPECT_EQ(snap->CurrentPage(), 2);
  world.input.WheelTurn(-1);
  Frames(1);
  EXPECT_EQ(snap->CurrentPage(), 1);
  world.input.WheelTurn(-5);
  Frames(1);
  EXPECT_EQ(snap->CurrentPage(), 0) << "stops at the first page";
  SettleGlide();
  EXPECT_NEAR(ContentX(), PageX(0), 0.5f);

  // Away from the strip the wheel turns nothing.
  world.input.PointerMove(0, engine::CanvasToScreen({0, 700}));
  // The pointer is 700 from the middle of a strip that reaches only 150 up. The notch goes onwards
  // because a backward one would leave page 0 unchanged even if the strip took it.
  world.input.WheelTurn(1);
  Frames(1);
  EXPECT_EQ(snap->CurrentPage(), 0);
}

}  // namespace
