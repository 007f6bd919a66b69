// Pictures a scene does not show at first are drawn behind its first frame:
// loading one draws nothing, a worker draws it and the frame takes it in,
// and one shown before the worker got to it is drawn then, never blank.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "WorldFixture.h"

namespace {

using PicturesDrawnLaterTest = enginetest::WorldTest;

engine::Image Square(std::uint32_t colour) {
  engine::Image img(32, 16);
  img.pixels.assign(img.pixels.size(), colour);
  return img;
}

TEST_F(PicturesDrawnLaterTest, AWorkerDrawsThemAndTheFrameTakesThemIn) {
  std::atomic<int> draws{0};
  world.resources.RegisterSprite("Textures/later", [&] {
    ++draws;
    return Square(0xFF102030u);
  });
  world.resources.DrawLater({"Textures/later"});
  engine::Sprite s = world.resources.LoadSprite("Textures/later");
  EXPECT_FALSE(s->empty()) << "it is drawn, not left out of the frame";
  for (int i = 0; i < 400 && s->pending(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    world.Step(1.0f / 60.0f);
  }
  ASSERT_FALSE(s->pending()) << "taken in by a frame";
  EXPECT_EQ(s->width, 32);
  EXPECT_EQ(s->size().x, 0.32f);
  EXPECT_EQ(s->image()->pixels.front(), 0xFF102030u);
  EXPECT_EQ(draws.load(), 1);
  // Asked for again, it is the picture made.
  world.resources.DrawLater({"Textures/later"});
  EXPECT_EQ(world.resources.LoadSprite("Textures/later"), s);
  EXPECT_EQ(draws.load(), 1);
}

TEST_F(PicturesDrawnLaterTest, OneShownFirstIsDrawnThenAndKeptOnce) {
  // The worker is held at the door until the picture was shown.
  std::mutex door;
  door.lock();
  const std::thread::id test = std::this_thread::get_id();
  world.resources.RegisterSprite("Textures/held", [&] {
    if (std::this_thread::get_id() != test) std::lock_guard wait(door);
    return Square(0xFFAA0000u);
  });
  world.resources.RegisterSprite("Textures/first", [&] { return Square(0xFF00AA00u); });
  world.resources.DrawLater({"Textures/first", "Textures/held"});
  engine::Sprite held = world.resources.LoadSprite("Textures/held");
  // Drawn on the spot (the worker may be at it too: it waits at the door).
  engine::ImagePtr now = held->image();
  ASSERT_TRUE(now);
  EXPECT_EQ(now->pixels.front(), 0xFFAA0000u);
  EXPECT_FALSE(held->pending());
  const std::uint64_t id = held->id;
  door.unlock();
  for (int i = 0; i < 100; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    world.Step(1.0f / 60.0f);
  }
  EXPECT_EQ(held->id, id) << "the worker's late picture changes nothing";
  EXPECT_EQ(held->image(), now);
}

TEST_F(PicturesDrawnLaterTest, AnUnknownPathIsLoggedAndSkipped) {
  world.resources.DrawLater({"Textures/none"});
  EXPECT_TRUE(world.resources.LoadSprite("Textures/none")->empty());
}

}  // namespace
