// Touch areas, buttons and scroll views driven by touches as the backends send them.
#include <functional>
#include <vector>

#include "WorldFixture.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace {

using InputTest = enginetest::WorldTest;

// Three 2 x 2 areas overlap at the origin, and the winner is taken away each time to show who
// comes next. The highest sorting order wins (5 over 1); low and nearer tie at 1, so the smaller
// z, -1, decides.
TEST_F(InputTest, TopMostTouchAreaWins) {
  auto area = [&](const char* name, int order, float z, engine::Vec3 pos) {
    auto* o = world.CreateObject(name);
    o->localPosition = pos;
    o->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
    o->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    return o;
  };
  auto* low = area("low", 1, 0, {0, 0, 0});
  auto* high = area("high", 5, 0, {0.5f, 0, 0});
  auto* nearer = area("nearer", 1, -1, {-0.5f, 0, -1});
  auto& physics = world.physics();
  EXPECT_EQ(physics.OverlapPoint({0, 0})->gameObject(), high);
  high->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(physics.OverlapPoint({0, 0})->gameObject(), nearer) << "then the nearest";
  nearer->SetActive(false);
  EXPECT_EQ(physics.OverlapPoint({0, 0})->gameObject(), low);
  EXPECT_EQ(physics.OverlapPoint({5, 5}), nullptr);
  // Turned by 45 degrees, the square's corner reaches about 1.41 up the y axis, so a point at 1.3
  // is inside although the unturned edge stops at 1.
  low->localEulerAngles.z = 45;  // a rotated area is tested in its own frame
  EXPECT_NE(physics.OverlapPoint({0, 1.3f}), nullptr);
  // With a zero scale no point can be mapped back into the area's own frame. Both its centre and a
  // far point must miss.
  low->localScale = {0, 1, 1};  // squashed flat, as in the middle of a turn: covers nothing
  EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({40, -7}), nullptr);
}

// What many objects ask of one finger in a frame is worked out once: moving
// an area counts from the next frame, while an area switched on or off
// counts at once (no disabled area is ever the answer).
class TouchHitProbe : public engine::Component<TouchHitProbe> {
 public:
  // Two entries per Update, one for each ask, with a null where nothing was hit.
  std::vector<engine::GameObject*> seen;
  std::function<void()> between;  // runs after the first ask of the frame
  // Asks the same question twice with a change in between: equal answers mean the first one was
  // kept, different ones mean the change counted at once.
  void Update() override {
    auto* hit = world().physics().TopHitAtTouch(0);
    seen.push_back(hit ? hit->gameObject() : nullptr);
    if (between) between();
    hit = world().physics().TopHitAtTouch(0);
    seen.push_back(hit ? hit->gameObject() : nullptr);
  }
};

TEST_F(InputTest, TouchHitIsWorkedOutOncePerFrame) {
  world.CreateObject("cam")->AddComponent<engine::Camera>();
  auto area = [&](const char* name, int order, engine::Vec3 pos) {
    auto* o = world.CreateObject(name);
    o->localPosition = pos;
    o->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
    o->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    return o;
  };
  // Both areas cover the same spot, so the sorting order makes high the answer and low shows only
  // once high is gone.
  auto* low = area("low", 1, {0, 0, 0});
  auto* high = area("high", 5, {0, 0, 0});
  auto* probe = world.CreateObject("probe")->AddComponent<TouchHitProbe>();
  Frames(1);
  EXPECT_EQ(probe->seen, (std::vector<engine::GameObject*>{nullptr, nullptr})) << "no finger, no hit";
  EXPECT_EQ(world.physics().TopHitAtTouch(3), nullptr);

  // The change runs between the first and second ask of one frame; the last field is expected from
  // both asks of the following frame.
  struct Case {
    const char* what;
    std::function<void()> between;
    engine::GameObject* first;
    engine::GameObject* second;
    engine::GameObject* nextFrame;
  };
  // After the move, high covers x from 4 to 6 and the finger is no longer over it, yet the second
  // ask still gives high; low follows a frame later. A disabled collider may not be returned, so
  // there the second ask already gives low.
  Case cases[] = {
      {"nothing changes", [] {}, high, high, high},
      {"the top area moves away",
       [&] {
         high->localPosition = {5, 0, 0};
       },
       high, high, low},
      {"the top area is switched off",
       [&] { high->GetComponent<engine::BoxCollider2D>()->SetEnabled(false); }, high, low, low},
  };
  for (const Case& c : cases) {
    // Puts back what the previous case moved or switched off.
    high->localPosition = {0, 0, 0};
    high->GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
    // The screen's centre is the world's origin, under both areas.
    world.input.PointerDown(0, {540, 960});
    probe->seen.clear();
    probe->between = c.between;
    Frames(1);
    // The change must happen once only, so the second frame just reads its result.
    probe->between = nullptr;
    Frames(1);
    // Two frames with two asks each make four entries.
    EXPECT_EQ(probe->seen, (std::vector<engine::GameObject*>{c.first, c.second, c.nextFrame, c.nextFrame}))
        << c.what;
    // A released touch is still listed for one frame as ended, so two frames are needed before the
    // next case starts with no finger down.
    world.input.PointerUp(0, {540, 960});
    Frames(2);
  }
}

// A click needs both press and release on the button while it is interactable; each part below
// breaks one of these or none.
TEST_F(InputTest, TapClicksAButtonOnceAndReleasingOutsideDoesNot) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* b = world.CreateObject("deal", canvas);
  b->localPosition = {0, -500};
  b->AddComponent<engine::RectTransform>(engine::Vec2{300, 120});
  b->AddComponent<engine::UiImage>();
  auto* button = b->AddComponent<engine::Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  // The canvas centre is at (540, 960) and screen y grows upwards, so a local y of -500 lands at
  // 960 - 500 = 460.
  engine::Vec2 at{540, 460};  // screen pixels of the button's centre
  // Press and release arrive before any frame has run. They are shown in separate frames, so
  // several frames are stepped before counting clicks.
  world.input.PointerDown(0, at);
  world.input.PointerUp(0, at);
  Frames(3);
  EXPECT_EQ(clicks, 1);

  world.input.PointerDown(0, at);
  // One frame lets the button take the press before the finger moves off.
  Frames(1);
  EXPECT_TRUE(button->pressed);
  // The button is 120 high, so its top edge is at 460 + 60 = 520 and a release at 900 is well
  // outside.
  world.input.PointerMove(0, {540, 900});
  world.input.PointerUp(0, {540, 900});
  Frames(3);
  EXPECT_EQ(clicks, 1) << "released away from the button";

  button->interactable = false;
  world.input.PointerDown(0, at);
  world.input.PointerUp(0, at);
  Frames(3);
  EXPECT_EQ(clicks, 1) << "not interactable";
}

TEST_F(InputTest, DragMovesAScrollViewWithEventsAndInertia) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* view = world.CreateObject("strip", canvas);
  view->AddComponent<engine::RectTransform>(engine::Vec2{1000, 400});
  view->AddComponent<engine::UiImage>();
  auto* content = world.CreateObject("content", view);
  // The pivot is at the left edge, so the content's x is where its left side stands. At -500 that
  // meets the left side of the 1000 wide view, which is normalized position 0.
  content->AddComponent<engine::RectTransform>(engine::Vec2{3000, 400}, engine::Vec2{0, 0.5f});
  content->localPosition = {-500, 0};
  auto* item = world.CreateObject("item", content);
  item->localPosition = {500, 0};
  item->AddComponent<engine::RectTransform>(engine::Vec2{300, 300});
  item->AddComponent<engine::UiImage>();
  auto* itemButton = item->AddComponent<engine::Button>();
  auto* sv = view->AddComponent<engine::ScrollView>();
  sv->content = engine::Ref<engine::GameObject>(content);
  int begins = 0, drags = 0, ends = 0;
  sv->onBeginDrag.push_back([&](const engine::DragEvent&) { ++begins; });
  sv->onDrag.push_back([&](const engine::DragEvent&) { ++drags; });
  sv->onEndDrag.push_back([&](const engine::DragEvent&) { ++ends; });
  EXPECT_FLOAT_EQ(sv->horizontalNormalizedPosition(), 0.0f);

  // Swipe left across the item: the content follows, the item is not clicked.
  world.input.PointerDown(0, {900, 960});
  Frames(1);
  // Ten moves of 60 pixels, each with its own frame, bring the finger from 900 to 300. The
  // unscaled view follows one to one, so the content goes from -500 to about -1100.
  for (int i = 1; i <= 10; ++i) {
    world.input.PointerMove(0, {900.0f - 60.0f * i, 960});
    Frames(1);
  }
  float afterDrag = content->localPosition.x;
  EXPECT_NEAR(afterDrag, -500 - 600, 1.0f);
  world.input.PointerUp(0, {300, 960});
  Frames(1);
  EXPECT_EQ(begins, 1);
  // Leaves room for one of the ten moves not to be reported as a drag.
  EXPECT_GE(drags, 9);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(itemButton->clickCount(), 0);
  Frames(30);
  EXPECT_LT(content->localPosition.x, afterDrag - 50) << "inertia carries it on";
  // Plenty of frames for the glide to die out; ten more must then leave the position unchanged.
  Frames(600);
  float rest = content->localPosition.x;
  Frames(10);
  EXPECT_FLOAT_EQ(content->localPosition.x, rest) << "and it comes to rest";
  // The content is 3000 wide and the view 1000, so it can travel 2000: x runs from -500 down to
  // -2500, here with half a unit of slack.
  EXPECT_GE(rest, -500 - 2000 - 0.5f) << "inside its bounds";
  sv->SetHorizontalNormalizedPosition(1.0f);
  EXPECT_NEAR(content->localPosition.x, -2500, 0.01);
}

// A strip drawn larger than its layout (the view scaled up) keeps its
// content under the finger: the content moves in the view's own units.
TEST_F(InputTest, AScaledScrollViewFollowsTheFinger) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* view = world.CreateObject("strip", canvas);
  view->localScale = {2.5f, 2.5f, 1};
  view->AddComponent<engine::RectTransform>(engine::Vec2{400, 200});
  view->AddComponent<engine::UiImage>();
  auto* content = world.CreateObject("content", view);
  content->AddComponent<engine::RectTransform>(engine::Vec2{1200, 200}, engine::Vec2{0, 0.5f});
  content->localPosition = {-200, 0};
  auto* sv = view->AddComponent<engine::ScrollView>();
  // Without inertia nothing glides on after the release, so the final position comes from the drag
  // alone.
  sv->inertia = false;
  sv->content = engine::Ref<engine::GameObject>(content);
  world.input.PointerDown(0, {800, 960});
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    world.input.PointerMove(0, {800.0f - 50.0f * i, 960});
    Frames(1);
  }
  world.input.PointerUp(0, {300, 960});
  Frames(1);
  // 500 pixels under a view drawn 2.5 times larger: 200 of the view's units.
  EXPECT_NEAR(content->localPosition.x, -200 - 200, 0.5f);
}

// The screen centre (540, 960) is the world origin and one world unit spans 100 pixels, with y
// upwards in both: (1, -2) becomes 540 + 100 = 640 and 960 - 200 = 760.
TEST_F(InputTest, CameraConvertsBetweenScreenAndWorld) {
  auto* cam = world.CreateObject("cam")->AddComponent<engine::Camera>();
  engine::Vec3 w = cam->ScreenToWorldPoint({540, 960, 0});
  EXPECT_NEAR(w.x, 0, 1e-5);
  EXPECT_NEAR(w.y, 0, 1e-5);
  engine::Vec3 s = cam->WorldToScreenPoint({1, -2, 0});
  EXPECT_NEAR(s.x, 640, 1e-3);
  EXPECT_NEAR(s.y, 760, 1e-3);
}

// The release is held back for a step so that game code can see the touch begin: the first step
// shows Began, the second Ended, and the third has no touch.
TEST_F(InputTest, PressAndReleaseInOneFrameStillShowBothPhases) {
  world.input.PointerDown(0, {10, 10});
  world.input.PointerUp(0, {10, 10});
  world.Step(0.016f);
  ASSERT_EQ(world.input.touchCount(), 1);
  EXPECT_EQ(world.input.GetTouch(0).phase, engine::TouchPhase::Began);
  world.Step(0.016f);
  ASSERT_EQ(world.input.touchCount(), 1);
  EXPECT_EQ(world.input.GetTouch(0).phase, engine::TouchPhase::Ended);
  world.Step(0.016f);
  EXPECT_EQ(world.input.touchCount(), 0);
}

}  // namespace

namespace {

// Wheel turns within a frame add up, here 1 - 3 = -2, while secondary clicks queue and are handed
// out one per frame in the order they came.
TEST_F(InputTest, WheelStepsAndSecondaryClicksLastOneFrame) {
  world.input.WheelTurn(1);
  world.input.WheelTurn(-3);
  world.input.SecondaryClick({40, 50});
  world.input.SecondaryClick({60, 70});
  world.Step(0.016f);
  EXPECT_EQ(world.input.wheelSteps(), -2);
  ASSERT_TRUE(world.input.secondaryClick());
  EXPECT_FLOAT_EQ(world.input.secondaryClick()->x, 40);
  world.Step(0.016f);
  EXPECT_EQ(world.input.wheelSteps(), 0);
  ASSERT_TRUE(world.input.secondaryClick()) << "the second click counts in the next frame";
  EXPECT_FLOAT_EQ(world.input.secondaryClick()->x, 60);
  world.Step(0.016f);
  EXPECT_FALSE(world.input.secondaryClick());
}

TEST(ScriptKeys, ChordsWheelAndRightClickParseAndBadOnesNameTheirLine) {
  engine::Script script;
  std::string error;
  ASSERT_TRUE(engine::ParseScript("key shift+h\nkey alt+enter\nkey 3\nkey backspace\nwheel -2\nrightclick 10 20\n",
                                  script, error))
      << error;
  ASSERT_EQ(script.steps.size(), 6u);
  EXPECT_EQ(script.steps[0].key, engine::Key::H);
  EXPECT_EQ(script.steps[0].modifier, engine::Key::Shift);
  EXPECT_EQ(script.steps[1].modifier, engine::Key::Alt);
  EXPECT_EQ(script.steps[2].key, engine::Key::Digit3);
  // Key::Count stands for no modifier.
  EXPECT_EQ(script.steps[2].modifier, engine::Key::Count);
  // A wheel step keeps its signed number of notches in the frames field.
  EXPECT_EQ(script.steps[4].frames, -2);
  EXPECT_EQ(script.steps[5].kind, engine::ScriptStep::RightClick);
  for (const char* bad : {"key ctrl+h\n", "key shift+shift\n", "key shift+\n", "wheel 1.5\n", "wheel inf\n"}) {
    engine::Script s;
    EXPECT_FALSE(engine::ParseScript(bad, s, error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
}

}  // namespace
