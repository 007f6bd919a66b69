// The screen kit's promises that a screen relies on without looking: an open
// popup takes every touch, a click handler outlives its owner harmlessly,
// and a caption shows its key where the store has no text.
#include <gtest/gtest.h>

#include <string>

#include "content/kit/Clips.h"
#include "content/kit/Elements.h"
#include "content/kit/Popup.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiOrder.h"

namespace {

// Builds small pieces of interface in a bare world, steps it by hand at 60 frames a second and
// checks how they answer to touches, destruction and missing text. The fixture registers the
// interface art and makes one canvas, under which the touch and caption tests place their
// elements. Input takes effect as the world steps, so a test must let frames pass between an
// action and its check.
constexpr float kKitFrame = 1.0f / 60.0f;

class KitTest : public ::testing::Test {
 protected:
  KitTest() {
    engine::SetLogToStderr(false);
    content::kit::RegisterUiArt(world.resources);
    canvas = content::kit::MakeCanvas(world, "Canvas");
  }
  ~KitTest() override {
    // Shut down while the log is still silenced, so that closing messages stay out of the test
    // output.
    world.Shutdown();
    engine::SetLogToStderr(true);
  }
  void Seconds(float s) {
    // The conversion to int rounds down, so one frame is added to cover the whole time: two
    // frames' worth of seconds steps three times.
    for (int i = 0; i < int(s / kKitFrame) + 1; ++i) world.Step(kKitFrame);
  }
  void TapCentre() {
    const engine::Vec2 at = engine::CanvasToScreen({0, 0});
    world.input.PointerDown(0, at);
    // A step between press and release lets the world see them as two separate events.
    world.Step(kKitFrame);
    world.input.PointerUp(0, at);
    Seconds(2 * kKitFrame);
  }

  engine::World world;
  engine::GameObject* canvas = nullptr;
};

// Tap, popup, tap, popup gone, tap: only the taps without the popup reach the button behind it.
TEST_F(KitTest, AnOpenPopupTakesTheTouchesOfWhatLiesBehind) {
  int clicks = 0;
  auto* behind =
      content::kit::PlateButton(world, "Behind", canvas, {0, 0}, {400, 200}, content::kit::kPlatePath);
  behind->AddListener([&] { ++clicks; });
  auto* holder = content::kit::UiObject(world, "popup", canvas, {0, 0}, {1080, 1920});
  auto popup = content::kit::MakePopup(world, "Root", holder, {600, 600});
  popup.root->SetActive(false);
  auto* animator = content::kit::Animate(holder, content::kit::MakePopUpController());
  Seconds(0.1f);

  TapCentre();
  EXPECT_EQ(clicks, 1);

  animator->Play("Come");
  // Leaves the opening animation time to finish, since the scale is checked against its final
  // value.
  Seconds(0.5f);
  EXPECT_TRUE(popup.root->activeInHierarchy());
  EXPECT_NEAR(popup.panel->localScale.x, 1.0f, 1e-4f) << "the panel has popped to its size";
  TapCentre();
  EXPECT_EQ(clicks, 1) << "the tap went through the open popup";

  animator->Play("New State");
  Seconds(0.1f);
  EXPECT_FALSE(popup.root->activeInHierarchy());
  TapCentre();
  EXPECT_EQ(clicks, 2);
}

struct Counter : engine::Component<Counter> {
  // Points at the test's own int, so the count can still be read after the component is destroyed.
  int* calls = nullptr;
  void Bump() { ++*calls; }
};

TEST_F(KitTest, AClickHandlerDoesNothingOnceItsOwnerIsGone) {
  int calls = 0;
  auto* owner = world.CreateObject("owner")->AddComponent<Counter>();
  owner->calls = &calls;
  auto handler = content::kit::Calls(*owner, &Counter::Bump);
  handler();
  EXPECT_EQ(calls, 1);
  world.Destroy(owner->gameObject());
  // Gives the destruction a frame to take effect before the handler is called again.
  world.Step(kKitFrame);
  handler();
  EXPECT_EQ(calls, 1) << "the handler reached a destroyed owner";
}

TEST_F(KitTest, ACaptionIsNamedForItsKeyAndShowsTheKeyWithoutAText) {
  auto* t = content::kit::Caption(world, "noSuchTextAnywhere", canvas, {0, 0}, {300, 60}, 40);
  EXPECT_EQ(t->gameObject()->name, "Label_noSuchTextAnywhere");
  EXPECT_EQ(t->text, "noSuchTextAnywhere");
  EXPECT_FALSE(t->wrap);
  EXPECT_TRUE(t->bestFit);
  // Half the requested size of 40: best fit may shrink a long text, but no further.
  EXPECT_FLOAT_EQ(t->minSize, 20.0f);
  EXPECT_FALSE(t->raycastTarget) << "a caption never takes a touch from its button";
}

}  // namespace
