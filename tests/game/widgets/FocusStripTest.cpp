// The focus strip picker on a real scroll view, driven by touches: where a
// swipe lands, where the row opens, how the items wrap and how they look.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/LogCapture.h"
#include "game/profile/UltimateController.h"
#include "game/scenes/SceneIndex.h"
#include "game/widgets/HorizontalScrollSnap.h"
#include "platform/TestTempDir.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ui::HorizontalScrollSnap;
using Type = HorizontalScrollSnap::ScrollTypeEnum;

constexpr float kFocusFrame = 1.0f / 60.0f;
constexpr Vec2 kMiddle{540, 960};  // the strip's centre on the screen

struct RowLayout {
  int items = 5;
  Type type = Type::Deck;
  bool endless = false;
  int start = 0;
  float distance = 600;
};

// A row in a scene of its own world. It is built in the menu scene when
// `inMenu`, else elsewhere; before it, `profile` sets up a live profile when given.
class Strip {
 public:
  explicit Strip(const RowLayout& setup, bool inMenu = false,
                 std::function<void(game::UltimateController&)> profile = {}) {
    engine::SetLogToStderr(false);
    world.app.persistentDataPath = dir.path().string();
    auto build = [this, setup, profile](engine::World& w) {
      if (profile) profile(*w.CreateObject("UltimateController")->AddComponent<game::UltimateController>());
      Row(w, setup);
    };
    world.AddScene({"Other", nullptr, [](engine::World&) {}});
    world.AddScene({"Menu", nullptr, build});
    world.AddScene({"Elsewhere", nullptr, build});
    world.LoadSceneNow(inMenu ? game::kMenuScene : 2);
    snap = world.FindObjectOfType<HorizontalScrollSnap>();
    if (!snap) throw std::runtime_error("no strip");
  }
  ~Strip() {
    world.Shutdown();
    engine::SetLogToStderr(true);
  }
  Strip(const Strip&) = delete;
  Strip& operator=(const Strip&) = delete;

  void Row(engine::World& w, const RowLayout& setup) {
    auto* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* view = w.CreateObject("Strip", canvas);
    view->AddComponent<engine::RectTransform>(Vec2{1080, 600});
    view->AddComponent<engine::UiImage>()->color = {0, 0, 0, 0};
    content = w.CreateObject("Content", view);
    const float width = setup.endless ? 1e6f : 1080 + setup.distance * float(setup.items - 1);
    const float pivot = setup.endless ? 0.5f : 540 / width;
    content->AddComponent<engine::RectTransform>(Vec2{width, 600}, Vec2{pivot, 0.5f});
    content->localPosition = {setup.endless ? 0 : -setup.distance, 0};
    for (int i = 0; i < setup.items; ++i) {
      auto* item = w.CreateObject("Item" + std::to_string(i), content);
      item->AddComponent<engine::RectTransform>(Vec2{400, 400});
      const int children = setup.type == Type::Deck ? 12 : 3;
      for (int c = 0; c < children; ++c) {
        auto* child = w.CreateObject("Child" + std::to_string(c), item);
        child->AddComponent<engine::RectTransform>(Vec2{100, 100});
        if (setup.type == Type::DeckCount && c == children - 1)
          child->AddComponent<engine::Text>()->text = "4";
        else
          child->AddComponent<engine::UiImage>()->color = {0.1f, 0.2f, 0.3f, 1};
      }
    }
    auto* sv = view->AddComponent<engine::ScrollView>();
    sv->content = content->ref();
    sv->inertia = false;
    auto* s = view->AddComponent<HorizontalScrollSnap>();
    s->ScrollType = setup.type;
    s->IsInfinity = setup.endless;
    s->StartingScreen = setup.start;
    s->ItemDistance = setup.distance;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFocusFrame);
  }

  // A swipe of `dx` screen pixels measured from where the drag began (the
  // finger first moves 13 px, past the drag threshold, in the same direction),
  // held for `frames` frames of dragging; then the release.
  void Swipe(float dx, int frames) {
    const float sign = dx < 0 ? -1.0f : 1.0f;
    world.input.PointerDown(0, kMiddle);
    Frames(1);
    const Vec2 begin{kMiddle.x + 13 * sign, kMiddle.y};
    world.input.PointerMove(0, begin);
    Frames(1);  // the drag begins here
    for (int i = 1; i < frames; ++i) {
      world.input.PointerMove(0, {begin.x + dx * float(i) / float(frames - 1), begin.y});
      Frames(1);
    }
    world.input.PointerUp(0, {begin.x + dx, begin.y});
    Frames(1);
  }

  // The item the strip comes to rest on.
  int Settle() {
    Frames(240);
    EXPECT_FALSE(snap->gliding());
    return game::ui::RoundHalfEven(-content->localPosition.x / snap->ItemDistance);
  }

  float OverlayAlpha(int item, int child) const {
    return snap->item(item)->GetChild(child)->GetComponent<engine::UiImage>()->color.a;
  }
  float Scale(int item) const { return snap->item(item)->localScale.x; }

  testing_support::TempDir dir;  // before the world: it outlives it
  engine::World world;
  GameObject* content = nullptr;
  HorizontalScrollSnap* snap = nullptr;
};

// Quick swipes of 100 to 200 px (both ends excluded) within 30 frames move
// one item; anything longer, shorter or slower snaps to the nearest item. The
// items are 600 px apart, so the nearest item after every swipe here is the
// one the strip started on.
TEST(FocusStripTest, FastSwipeBounds) {
  struct Case {
    float dx;  // screen pixels, < 0: the finger goes left (to the next item)
    int frames;
    int lands;
  } cases[] = {
      {-100, 10, 2}, {-101, 10, 3}, {-150, 10, 3}, {-199, 10, 3}, {-200, 10, 2}, {-250, 10, 2},
      {-150, 30, 3}, {-150, 31, 2}, {100, 10, 2},  {101, 10, 1},  {199, 10, 1},  {200, 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("swipe " + std::to_string(c.dx) + " px over " + std::to_string(c.frames) + " frames");
    Strip s({.items = 5, .start = 2});
    ASSERT_EQ(s.Settle(), 2);
    s.Swipe(c.dx, c.frames);
    EXPECT_EQ(s.snap->fastSwipeCounter(), c.frames);
    EXPECT_EQ(s.Settle(), c.lands);
    EXPECT_EQ(s.snap->CurrentScreen(), c.lands);
  }
}

// A quick swipe past either end of a bounded row keeps the end item.
TEST(FocusStripTest, BoundedRowClampsAtItsEnds) {
  {
    Strip s({.items = 5, .start = 0});
    s.Swipe(150, 8);  // to the right, towards an item before the first
    EXPECT_EQ(s.snap->currentScreen(), 0);
    EXPECT_EQ(s.snap->lerpTarget().x, 0.0f);
    EXPECT_EQ(s.Settle(), 0);
  }
  {
    Strip s({.items = 5, .start = 4});
    s.Swipe(-150, 8);
    EXPECT_EQ(s.snap->currentScreen(), 4);
    EXPECT_EQ(s.Settle(), 4);
  }
}

TEST(FocusStripTest, RoundsHalvesToEven) {
  const struct {
    double v;
    int rounded;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-1.5, -2}, {0.5, 0}, {-0.5, 0}, {1.4999, 1}, {2.51, 3}};
  for (const auto& c : cases) EXPECT_EQ(game::ui::RoundHalfEven(c.v), c.rounded) << c.v;

  // Released exactly half way between two items, the strip goes to the even one.
  Strip s({.items = 6, .start = 0, .distance = 300});
  for (const auto& [x, item] : {std::pair{-450.0f, 2}, {-750.0f, 2}, {-1050.0f, 4}, {-150.0f, 0}}) {
    s.content->localPosition.x = x;
    EXPECT_EQ(s.snap->CurrentScreen(), item) << x;
    EXPECT_EQ(s.snap->FindClosestFrom(s.content->localPosition).x, -300.0f * float(item)) << x;
  }
  // Beyond the row's ends the nearest item is an end item.
  s.content->localPosition.x = 900;
  EXPECT_EQ(s.snap->CurrentScreen(), 0);
  EXPECT_EQ(s.snap->FindClosestFrom(s.content->localPosition).x, 0.0f);
  s.content->localPosition.x = -5000;
  EXPECT_EQ(s.snap->CurrentScreen(), 5);
  EXPECT_EQ(s.snap->FindClosestFrom(s.content->localPosition).x, -1500.0f);
}

// Four items starting on item 1: item 1 in the middle, item 2 to its right,
// items 0 and 3 to its left; the middle one has the focus.
TEST(FocusStripTest, EndlessRowPlacesItemsAroundItsStart) {
  Strip s({.items = 4, .type = Type::Profile, .endless = true, .start = 1, .distance = 300});
  const float expected[4] = {-300, 0, 300, -600};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.snap->item(i)->localPosition.x, expected[i]) << "item " << i;
  s.Frames(1);
  EXPECT_FLOAT_EQ(s.Scale(1), 0.75f);
  EXPECT_FLOAT_EQ(s.OverlayAlpha(1, 2), -0.01f);
  for (int i : {0, 2, 3}) EXPECT_FLOAT_EQ(s.Scale(i), 0.45f) << "item " << i;
}

// Swiped on and on to the left, an endless row goes round: its index runs
// past the item count, the items wrap to stay about the middle, and the
// focus follows the item that is in the middle.
TEST(FocusStripTest, EndlessRowWrapsItsItems) {
  Strip s({.items = 4, .type = Type::Profile, .endless = true, .start = 1, .distance = 300});
  for (int swipe = 1; swipe <= 6; ++swipe) {
    s.Swipe(-150, 6);
    s.Frames(120);
    EXPECT_EQ(s.snap->currentScreen(), swipe) << "the index does not wrap";
    EXPECT_NEAR(s.content->localPosition.x, -300.0f * float(swipe), 0.01f);
    const int middle = (1 + swipe) % 4;
    const engine::Affine toView = s.content->LocalMatrix();
    EXPECT_NEAR(toView.Apply(s.snap->item(middle)->localPosition.xy()).x, 0.0f, 0.01f) << "swipe " << swipe;
    for (int i = 0; i < 4; ++i)
      EXPECT_LE(std::fabs(toView.Apply(s.snap->item(i)->localPosition.xy()).x), 600.0f) << "item " << i;
    EXPECT_NEAR(s.Scale(middle), 0.75f, 1e-3) << "swipe " << swipe;
  }
}

// The looks at rest (t = 0) and half way, for each item design.
TEST(FocusStripTest, FocusLooks) {
  {
    Strip s({.items = 4, .type = Type::Deck, .start = 1, .distance = 300});
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.Scale(1), 0.75f);
    for (int child : {9, 10, 11}) EXPECT_FLOAT_EQ(s.OverlayAlpha(1, child), -0.01f);
    EXPECT_FLOAT_EQ(s.Scale(2), 0.45f);  // the neighbour: the row is at x <= 0
    for (int child : {9, 10, 11}) EXPECT_FLOAT_EQ(s.OverlayAlpha(2, child), 0.698f);
    EXPECT_FLOAT_EQ(s.Scale(0), 0.45f);
    EXPECT_FLOAT_EQ(s.OverlayAlpha(3, 9), 0.698f);
    // The overlay keeps its colour; its three parts take the first part's.
    const engine::Color c = s.snap->item(1)->GetChild(10)->GetComponent<engine::UiImage>()->color;
    EXPECT_FLOAT_EQ(c.r, 0.1f);
    EXPECT_FLOAT_EQ(c.b, 0.3f);
    // Half way from item 1 to item 2.
    s.content->localPosition.x = -450;
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.Scale(1), 0.6f);
    EXPECT_FLOAT_EQ(s.Scale(2), 0.6f);
    EXPECT_FLOAT_EQ(s.OverlayAlpha(1, 9), 0.344f);
    EXPECT_FLOAT_EQ(s.OverlayAlpha(2, 9), 0.344f);
  }
  {
    Strip s({.items = 5, .type = Type::DeckCount, .start = 2, .distance = 300});
    s.Frames(1);
    auto grey = [&](int item, int child) {
      return s.snap->item(item)->GetChild(child)->GetComponent<engine::Graphic>()->color;
    };
    EXPECT_FLOAT_EQ(s.Scale(2), 0.55f);
    EXPECT_EQ(grey(2, 0), engine::Color(1, 1, 1, 1));
    const auto* label = s.snap->item(2)->GetChild(2)->GetComponent<engine::Text>();
    EXPECT_EQ(label->color, engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(s.Scale(3), 0.38f);
    EXPECT_FLOAT_EQ(grey(3, 1).r, 0.392f);
    EXPECT_FLOAT_EQ(grey(3, 1).a, 1.0f);
    EXPECT_FLOAT_EQ(s.Scale(0), 0.38f);
  }
  {
    // Just right of the first item (x > 0) the neighbour is the last item.
    Strip s({.items = 3, .type = Type::Profile, .start = 0, .distance = 300});
    s.snap->gameObject()->GetComponent<engine::ScrollView>()->SetEnabled(false);  // no spring back
    s.content->localPosition.x = 60;
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.Scale(0), 0.75f - 0.3f * 0.2f);
    EXPECT_FLOAT_EQ(s.Scale(2), 0.45f + 0.3f * 0.2f);
    EXPECT_FLOAT_EQ(s.Scale(1), 0.45f);
  }
}

// In the menu the row opens on the profile's choice; a value the row does
// not offer leaves the scene's start; elsewhere the profile plays no part.
TEST(FocusStripTest, OpensOnTheProfilesChoiceInTheMenu) {
  const struct {
    Type type;
    std::function<void(game::UltimateController&)> profile;
    bool inMenu;
    int opens;
  } cases[] = {
      {Type::Profile, [](auto& p) { p.character = "g2"; }, true, 3},
      {Type::Profile, [](auto& p) { p.character = "g6"; }, true, 11},
      {Type::Profile, [](auto& p) { p.character = "zz"; }, true, 1},
      {Type::Profile, [](auto& p) { p.character = "g2"; }, false, 1},
      {Type::Deck, [](auto& p) { p.currentDeck = 3; }, true, 2},
      {Type::DeckCount, [](auto& p) { p.deckCount = 4; }, true, 2},
      {Type::DeckCount, [](auto& p) { p.deckCount = 8; }, true, 4},
      {Type::DeckCount, [](auto& p) { p.deckCount = 5; }, true, 1},
  };
  for (const auto& c : cases) {
    Strip s({.items = c.type == Type::Profile ? 12
                      : c.type == Type::Deck  ? 4
                                              : 5,
             .type = c.type,
             .start = 1,
             .distance = 300},
            c.inMenu, c.profile);
    EXPECT_EQ(s.Settle(), c.opens);
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.Scale(c.opens), c.type == Type::DeckCount ? 0.55f : 0.75f);
  }
}

// A start beyond the items is logged; a bounded row then opens on its last item.
TEST(FocusStripTest, StartBeyondTheItems) {
  testsupport::LogCapture log;
  Strip s({.items = 4, .start = 6, .distance = 300});
  EXPECT_EQ(log.ErrorsWith("StartingScreen must be smaller or equal to item count in scroll view content"),
            1u);
  EXPECT_EQ(s.Settle(), 3);
  s.Frames(1);
  EXPECT_FLOAT_EQ(s.Scale(3), 0.75f);
}

// Released off an item, the strip glides there at 7.5 of the remaining way
// per second and stops once within 0.005.
TEST(FocusStripTest, GlidesToTheNearestItem) {
  Strip s({.items = 5, .start = 1, .distance = 300});
  s.Swipe(-260, 12);                                  // too long for a fast swipe: the nearest item
  const float released = s.content->localPosition.x;  // with one frame of glide
  ASSERT_TRUE(s.snap->gliding());
  EXPECT_EQ(s.snap->lerpTarget().x, -600.0f);
  s.Frames(1);
  const float f = 7.5f * (1.0f / 60.0f);
  EXPECT_NEAR(s.content->localPosition.x, released + (-600.0f - released) * f, 0.05f);
  EXPECT_EQ(s.Settle(), 2);
  EXPECT_NEAR(s.content->localPosition.x, -600.0f, 0.005f);
}

}  // namespace
