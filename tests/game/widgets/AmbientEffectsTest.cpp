// The ambient effects in a bare world: the pulsing light, the spinning shine,
// the help marker under one finger and the scatter generator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/widgets/ambient/Gen.h"
#include "game/widgets/ambient/InGameQuestionMark.h"
#include "game/widgets/ambient/RandomLight.h"
#include "game/widgets/ambient/ShineRotate.h"

namespace {

using engine::Vec2;

// The tests count in frames of this fixed length, so 60 frames are one second of game time.
constexpr float kAmbientFrame = 1.0f / 60.0f;

// Owns the world the effects run in and keeps the log off stderr during a test. The world is shut
// down before stderr logging is turned on again, so its last lines stay quiet too.
class AmbientEffectsTest : public ::testing::Test {
 protected:
  AmbientEffectsTest() { engine::SetLogToStderr(false); }
  ~AmbientEffectsTest() override {
    world.Shutdown();
    engine::SetLogToStderr(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kAmbientFrame);
  }
  engine::World world;
};

// The value climbs to length and falls back, with a period of 2 * length: 3.75 over 1 is 1.75 into
// its period, so 2 - 1.75 = 0.25. Negative times mirror positive ones, and a length of 0 or less
// gives 0.
TEST(PingPongTest, RisesAndFalls) {
  const struct {
    double t;
    float length, f;
  } cases[] = {{0, 1, 0},       {0.25, 1, 0.25}, {1, 1, 1},      {1.5, 1, 0.5}, {2, 1, 0},
               {3.75, 1, 0.25}, {3, 2, 1},       {-0.5, 1, 0.5}, {5, 0, 0},     {5, -1, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(game::PingPong(c.t, c.length), c.f, 1e-5) << c.t << " over " << c.length;
}

// A light whose random draw is 0 swings between its own alpha and nothing,
// a full swing every two seconds.
TEST_F(AmbientEffectsTest, LightWithAZeroDrawFadesToNothing) {
  // Looks for a seed whose first draw is 0 instead of relying on a fixed one. The light's draw has
  // to be the first from world.random after seeding, so nothing that draws may be added before it.
  std::uint64_t seed = 0;
  while (engine::Random(seed).Range(0, 100) != 0) ++seed;
  world.random.Seed(seed);
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* glow = world.CreateObject("Glow", canvas);
  glow->AddComponent<engine::RectTransform>();
  auto* image = glow->AddComponent<engine::UiImage>();
  // Set before the first frame, because the light takes its start colour from the image.
  image->color = {1.0f, 0.9f, 0.6f, 0.5f};
  auto* light = glow->AddComponent<game::RandomLight>();
  Frames(1);
  EXPECT_EQ(light->start, engine::Color(1.0f, 0.9f, 0.6f, 0.5f));
  EXPECT_EQ(light->target, engine::Color(1.0f, 0.9f, 0.6f, 0.0f));
  // Game time runs a frame ahead of the light's last step.
  auto alphaAt = [&](double seconds) {
    while (world.time.time + kAmbientFrame < seconds - 1e-6) Frames(1);
    // The loop stops when one more frame would reach the wanted second, and this frame takes it
    // there; the 1e-6 absorbs the rounding of summed frames. Time only moves forward, so the calls
    // must ask for rising seconds.
    Frames(1);
    return std::pair{world.time.time, image->color.a};
  };
  for (double s : {0.5, 1.0, 1.5, 2.0, 2.5}) {
    const auto [t, a] = alphaAt(s);
    // Uses the time really reached, not s. Halfway through a fade PingPong is 0.5, so alpha is 0.5
    // * 0.5 = 0.25.
    EXPECT_NEAR(a, 0.5f * (1.0f - game::PingPong(t, 1.0f)), 1e-4) << t;
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
  }
  EXPECT_NEAR(alphaAt(3.0).second, 0.0f, 0.01f) << "fully transparent at the far end";
  EXPECT_NEAR(alphaAt(4.0).second, 0.5f, 0.01f) << "and back";
}

// Ten frames turn it by -5 degrees, half a degree each. At speed 2 it is two degrees a frame, so
// 720 frames make 1440 degrees and end at the same -5. While disabled it must not move, nor catch
// up later.
TEST_F(AmbientEffectsTest, ShineTurnsClockwiseByFramesWhileEnabled) {
  auto* shine = world.CreateObject("Shine");
  auto* rotate = shine->AddComponent<game::ShineRotate>();
  Frames(10);
  EXPECT_NEAR(shine->localEulerAngles.z, -5.0f, 1e-4);
  rotate->SetEnabled(false);
  Frames(10);
  EXPECT_NEAR(shine->localEulerAngles.z, -5.0f, 1e-4);
  rotate->SetEnabled(true);
  rotate->RotateSpeed = 2.0f;
  Frames(720);  // four full turns
  EXPECT_NEAR(shine->localEulerAngles.z, -5.0f, 1e-3) << "kept within one turn";
}

// Sets up a camera, a help object with a one-second clip and a marker that refers to it. The
// marker's 1 x 1 box is centred on (2, 2), so it covers 1.5 to 2.5 both ways. The closing frame
// lets the components start before a test touches the screen.
class QuestionMarkTest : public AmbientEffectsTest {
 protected:
  QuestionMarkTest() {
    world.CreateObject("Camera")->AddComponent<engine::Camera>();
    help = world.CreateObject("Help");
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip come;
    come.name = game::InGameQuestionMark::kComeState;
    come.length = 1.0f;
    come.Track(engine::AnimProperty::ScaleX, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    controller->Add(come);
    animator = help->AddComponent<engine::Animator>();
    animator->controller = controller;
    auto* marker = world.CreateObject("Marker");
    marker->localPosition = {2, 2, 0};
    marker->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    marker->AddComponent<game::InGameQuestionMark>()->canvas = help->ref();
    mark = marker->GetComponent<game::InGameQuestionMark>();
    Frames(1);
  }
  // Lets the tests name touches by world position; the marker has to turn them back into the same
  // point, which realWorldPos shows.
  Vec2 ScreenOf(Vec2 worldPoint) {
    const engine::Vec3 s = world.mainCamera()->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
    return {s.x, s.y};
  }
  engine::GameObject* help = nullptr;
  engine::Animator* animator = nullptr;
  game::InGameQuestionMark* mark = nullptr;
};

TEST_F(QuestionMarkTest, OneFingerOnTheMarkerBringsTheHelp) {
  world.input.PointerDown(0, ScreenOf({2.2f, 1.8f}));
  Frames(1);
  EXPECT_EQ(animator->currentState(), game::InGameQuestionMark::kComeState);
  EXPECT_NEAR(mark->realWorldPos.x, 2.2f, 1e-3);
  EXPECT_NEAR(mark->realWorldPos.y, 1.8f, 1e-3);
  EXPECT_EQ(mark->realWorldPos.z, 10.0f);
  // Held there, the help comes on without starting over.
  Frames(20);
  // About 21 frames have passed, some 0.35 seconds. If the held finger restarted the clip each
  // frame, the time would stay near 0.
  EXPECT_GT(animator->stateTime(), 0.3f);
  world.input.PointerUp(0, ScreenOf({2.2f, 1.8f}));
  // Together with the frames before, this runs past the clip's one second, so it has stopped by
  // itself.
  Frames(60);
  EXPECT_FALSE(animator->isPlaying());
  // Once it has run its course, a new touch plays it again.
  world.input.PointerDown(0, ScreenOf({2.0f, 2.0f}));
  Frames(2);
  EXPECT_TRUE(animator->isPlaying());
  EXPECT_LT(animator->stateTime(), 0.1f);
}

// The first finger is on the marker, yet a second one anywhere blocks it. After the first lifts,
// the other counts as a single finger and its position is followed, but it misses the box. An
// empty state name means that no clip was ever played.
TEST_F(QuestionMarkTest, TwoFingersOrAFingerElsewhereDoNothing) {
  world.input.PointerDown(0, ScreenOf({2.0f, 2.0f}));
  world.input.PointerDown(1, ScreenOf({-2.0f, -2.0f}));
  Frames(3);
  EXPECT_EQ(animator->currentState(), "");
  world.input.PointerUp(0, ScreenOf({2.0f, 2.0f}));
  Frames(3);  // one finger left, off the marker
  EXPECT_EQ(animator->currentState(), "");
  EXPECT_NEAR(mark->realWorldPos.x, -2.0f, 1e-3);
}

namespace {
// Counts the info lines that say exactly "instantiate". The hook is a plain function, so the
// counter comes in through the user pointer.
struct InfoLines {
  static void Hook(bool error, std::string_view line, void* user) {
    if (!error && line == "instantiate") ++*static_cast<int*>(user);
  }
};
}  // namespace

TEST_F(AmbientEffectsTest, ScatterMakesOneHundredAndFiftyPieces) {
  auto* piece = world.CreateObject("tas");
  auto* scatter = world.CreateObject("Scatter")->AddComponent<game::gen>();
  scatter->tas = piece->ref();
  int lines = 0;
  engine::SetLogHook(&InfoLines::Hook, &lines);
  Frames(3);
  // The hook holds a pointer to the local counter, so it has to go before the test returns.
  engine::SetLogHook(nullptr, nullptr);
  // Three frames have run and the count is still 150, so the pieces are made once and not on each
  // frame.
  EXPECT_EQ(lines, 150);
  int copies = 0;
  world.ForEach([&](engine::GameObject& o) {
    // Copies have the name of the original, which is told apart by its address and left out of the
    // count.
    if (&o == piece || o.name != piece->name) return;
    ++copies;
    EXPECT_GE(o.localPosition.x, 2.19f);
    EXPECT_LE(o.localPosition.x, 7.18f);
    EXPECT_EQ(o.localPosition.y, 3.0f);
    EXPECT_GE(o.localPosition.z, 17222.0f);
    EXPECT_LE(o.localPosition.z, 17225.0f);
    for (float a : {o.localEulerAngles.x, o.localEulerAngles.y, o.localEulerAngles.z}) {
      // Going through int and back changes nothing only for whole numbers, so the angles are drawn
      // in whole degrees.
      EXPECT_EQ(a, float(int(a)));
      EXPECT_GE(a, 0.0f);
      EXPECT_LE(a, 89.0f);
    }
  });
  EXPECT_EQ(copies, 150);
}

}  // namespace
