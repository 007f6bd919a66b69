// The wheel's rigid body and text rasterization, where faults would show late.
#include <cmath>

#include "WorldFixture.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/TextRaster.h"

namespace {

using PhysicsTest = enginetest::WorldTest;

// The torque is given once and 30 frames, half a second, turn it into an angle. The next 600
// frames are ten seconds: drag taking about 0.8 of the speed per second would leave near e^-8, or
// 0.0003, far below the 0.05 allowed.
TEST_F(PhysicsTest, TorqueSpinsTheObjectAndAngularDragStopsIt) {
  auto* wheel = world.CreateObject("wheel");
  auto* rb = wheel->AddComponent<engine::RigidBody2D>();
  rb->angularDrag = 0.8f;
  rb->AddTorque(500.0f);
  Frames(30);
  float spun = wheel->localEulerAngles.z;
  EXPECT_GT(std::fabs(spun), 10.0f);
  float fast = std::fabs(rb->angularVelocity());
  Frames(600);
  EXPECT_LT(std::fabs(rb->angularVelocity()), fast * 0.05f) << "drag slows it down";

  // The angle is read with no frame in between, so the freeze has to hold against both the new
  // torque and whatever spin is left.
  rb->freezeRotation = true;
  rb->AddTorque(500.0f);
  float frozen = wheel->localEulerAngles.z;
  Frames(30);
  EXPECT_NEAR(wheel->localEulerAngles.z, frozen, 1e-3f);
}

// Physics steps at 50 Hz under 60 Hz frames: drawn as stepped, a spinning
// wheel would stand still on one frame in six.
TEST_F(PhysicsTest, AnInterpolatedBodyTurnsOnEveryFrame) {
  // The stepped run is the control: it shows that the count of still frames does catch a wheel
  // standing still. In 120 frames, two seconds, there are 100 physics steps, so about 20 frames
  // get none; asking for more than 10 leaves room.
  for (bool smooth : {false, true}) {
    auto* wheel = world.CreateObject(smooth ? "smooth" : "stepped");
    auto* rb = wheel->AddComponent<engine::RigidBody2D>();
    rb->angularDrag = 0;
    rb->interpolate = smooth;
    Frames(1);
    rb->SetAngularVelocity(360.0f);
    Frames(2);
    int still = 0;
    float last = wheel->localEulerAngles.z;
    float turned = 0;
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      // At 360 degrees a second a frame turns about 6 degrees, and 120 of them add up to 720. The
      // sum comes out only if the angle runs on past 360 instead of wrapping.
      const float step = wheel->localEulerAngles.z - last;
      still += std::fabs(step) < 1e-3f;
      turned += step;
      last = wheel->localEulerAngles.z;
    }
    EXPECT_NEAR(turned, 720.0f, 15.0f) << smooth;
    if (smooth)
      EXPECT_EQ(still, 0);
    else
      EXPECT_GT(still, 10);
    // The wheel lasts until the end of the frame, so one more frame clears it away before the next
    // pass makes its own.
    world.Destroy(wheel);
    Frames(1);
  }
}

// Settings written after the body exists (it is made as its object wakes)
// hold from the next step; a freeze and its release keep the mass.
TEST_F(PhysicsTest, AMassSetLaterAndAFreezeReleasedKeepTheInertia) {
  auto* light = world.CreateObject("light")->AddComponent<engine::RigidBody2D>();
  auto* heavy = world.CreateObject("heavy")->AddComponent<engine::RigidBody2D>();
  heavy->mass = 10.0f;
  for (auto* rb : {light, heavy}) {
    rb->angularDrag = 0;
    rb->freezeRotation = true;
  }
  // Lets the new mass reach the body while rotation is frozen, so the release below has to bring
  // back an inertia that fits mass 10.
  Frames(2);
  for (auto* rb : {light, heavy}) {
    rb->freezeRotation = false;
    rb->AddTorque(100.0f);
  }
  Frames(2);
  // Guards the division below. Equal torque on ten times the inertia gives a tenth of the speed,
  // hence the ratio of 0.1.
  ASSERT_GT(std::fabs(light->angularVelocity()), 0.0f);
  EXPECT_NEAR(heavy->angularVelocity() / light->angularVelocity(), 0.1f, 1e-3f);
}

// The fixed seed makes the run repeatable. With four possible whole numbers, 2000 draws all but
// surely meet both 3 and 6. An empty range such as 5 to 5 gives back its lower end, although the
// upper end is otherwise excluded.
TEST(RandomTest, RangesFollowTheirEnds) {
  engine::Random r(42);
  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7) << "the upper end of a whole-number range is excluded";
    sawMin |= v == 3;
    sawMaxMinusOne |= v == 6;
    float f = r.Range(2.19f, 7.18f);
    ASSERT_GE(f, 2.19f);
    ASSERT_LE(f, 7.18f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  EXPECT_EQ(r.Range(5, 5), 5);
}

// Counts columns holding at least one pixel more than half opaque, reading alpha from the top
// byte. Gaps between letters don't count, so the result is less than the width of the text.
int InkColumns(const engine::Image& img) {
  int cols = 0;
  for (int x = 0; x < img.width; ++x)
    for (int y = 0; y < img.height; ++y)
      if ((img.pixels[std::size_t(y * img.width + x)] >> 24) > 128) {
        // One such pixel settles the column; going on would count it again for each further one.
        ++cols;
        break;
      }
  return cols;
}

TEST(TextRasterTest, RichTextBestFitAndInlineSprite) {
  EXPECT_EQ(engine::RichTextToMarkup("<b>5</b> & <color=#FF0000>red</color> <x>", true),
            "<b>5</b> &amp; <span foreground=\"#FF0000\">red</span> &lt;x&gt;");
  EXPECT_EQ(engine::RichTextToMarkup("<b>plain</b>", false), "&lt;b&gt;plain&lt;/b&gt;");
  // The bold tag left open is closed at the end of the text, so the markup stays balanced.
  EXPECT_EQ(engine::RichTextToMarkup("<color=red\"><b>", true), "&lt;color=red&quot;&gt;<b></b>")
      << "a malformed tag is shown as text, never passed on as markup";

  engine::TextStyle st;
  st.text = "1.234.567 ÇİĞ";
  st.bestFit = true;
  st.maxSize = 200;
  st.minSize = 10;
  st.wrap = false;
  engine::Image fitted = engine::RasterizeText(st, 300, 80);
  int cols = InkColumns(fitted);
  EXPECT_GT(cols, 200) << "shrunk to fit, not to nothing";
  EXPECT_LT(cols, 300) << "inside the box";

  auto chip = std::make_shared<engine::Image>(32, 32);
  for (auto& p : chip->pixels) p = 0xFF00FF00u;  // opaque green
  engine::TextStyle rs;
  rs.text = "250 <sprite=0>";
  rs.size = 40;
  rs.color = {1, 1, 1, 1};
  rs.inlineSprites = {engine::MakeSprite(chip)};
  engine::Image img = engine::RasterizeText(rs, 300, 60);
  // Besides exact green this takes pixels with green above 200 and red below 50, since scaling the
  // icon can mix its edge colours. White letters have as much red as green and stay out of the
  // count.
  int green = 0;
  for (auto p : img.pixels)
    if (p == 0xFF00FF00u || (((p >> 8) & 0xFF) > 200 && ((p >> 16) & 0xFF) < 50)) ++green;
  EXPECT_GT(green, 200) << "the chip icon is drawn in the text";
}

}  // namespace
