// A background load holds at exactly 0.9 until released, then swaps scenes
// at a frame boundary.
#include <atomic>
#include <chrono>
#include <thread>

#include "WorldFixture.h"

namespace {

using SceneLoadTest = enginetest::WorldTest;

TEST_F(SceneLoadTest, HoldsAtNinetyPercentUntilActivationIsAllowed) {
  // Atomic because the picture may be drawn on a thread other than the test's.
  std::atomic<int> drawn{0};
  world.resources.RegisterSprite("Textures/big", [&] {
    ++drawn;
    return engine::Image(64, 64);
  });
  int built1 = 0;
  world.AddScene({"zero", nullptr, [](engine::World& w) { w.CreateObject("zeroThing"); }});
  // The second member names the pictures to prepare ahead, the third builds the objects. Preparing
  // runs while the load is held; building waits for the release, which is why drawn reaches 1
  // while built1 is still 0.
  world.AddScene({"one", [] { return std::vector<std::string>{"Textures/big"}; },
                  [&](engine::World& w) {
                    ++built1;
                    w.CreateObject("oneThing");
                  }});
  world.LoadSceneNow(0);
  auto op = world.LoadSceneAsync(1);
  // Cleared before any frame runs; otherwise the load could finish and swap the scenes within the
  // ten frames below.
  op->allowSceneActivation = false;
  Frames(10);
  EXPECT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(built1, 0);
  EXPECT_EQ(drawn.load(), 1) << "the scene's art was made in the background";
  EXPECT_NE(world.FindObject("zeroThing"), nullptr);

  op->allowSceneActivation = true;
  EXPECT_NE(world.FindObject("zeroThing"), nullptr) << "not before the frame boundary";
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(built1, 1);
  EXPECT_EQ(world.FindObject("zeroThing"), nullptr);
  EXPECT_NE(world.FindObject("oneThing"), nullptr);
  EXPECT_EQ(world.activeScene(), 1);
}

TEST_F(SceneLoadTest, RealBackgroundLoadAlsoHolds) {
  // Turns the load over to a real worker, so the number of frames it needs is no longer fixed and
  // the test has to poll.
  world.deterministicLoads = false;  // as in the window
  world.AddScene({"zero", nullptr, [](engine::World&) {}});
  world.AddScene({"one", nullptr, [](engine::World& w) { w.CreateObject("oneThing"); }});
  world.LoadSceneNow(0);
  auto op = world.LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // The worker runs on its own; give it up to ten seconds of wall time.
  for (int i = 0; i < 10000 && op->progress() < 0.9f; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Further frames with the load ready but not released: progress must stay at 0.9 and scene 0
  // must stay active.
  Frames(3);
  EXPECT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(world.activeScene(), 0);
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_EQ(world.activeScene(), 1);
}

// Each scene loads the next behind it as it starts: a load begun while a
// released scene is built belongs to the new scene and goes on.
TEST_F(SceneLoadTest, ALoadStartedByTheSceneComingInIsKept) {
  // Declared outside the builder so that the operation can still be asked after the scene is
  // built.
  std::shared_ptr<engine::AsyncOperation> back;
  world.AddScene({"zero", nullptr, [](engine::World&) {}});
  world.AddScene({"one", nullptr, [&](engine::World& w) {
                    // Runs in the middle of the swap to scene 1. Were the swap to drop pending
                    // loads after building, this one would be lost and never reach 0.9.
                    back = w.LoadSceneAsync(0);
                    back->allowSceneActivation = false;
                  }});
  world.LoadSceneNow(0);
  auto there = world.LoadSceneAsync(1);
  // The first load is never held, so these frames both finish it and bring its scene in.
  Frames(2);
  ASSERT_EQ(world.activeScene(), 1);
  ASSERT_TRUE(back);
  Frames(2);
  EXPECT_EQ(back->progress(), 0.9f);
  back->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(back->isDone());
  EXPECT_EQ(world.activeScene(), 0);
}

// Both ways of loading log the bad number, hence two lines. The async call still returns an
// operation that can be asked, but it is not done after the frames, so code must not count on it
// finishing.
TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndIgnored) {
  world.AddScene({"zero", nullptr, [](engine::World&) {}});
  world.LoadSceneNow(0);
  world.LoadScene(7);
  auto op = world.LoadSceneAsync(9);
  Frames(2);
  EXPECT_EQ(world.activeScene(), 0);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(CountLogs("no scene"), 2);
}

// Each kind of resource reports a miss in its own way: a sprite comes back as a usable but empty
// object, text as false, and a prefab as a null pointer the caller has to check.
TEST_F(SceneLoadTest, MissingResourcesYieldEmptyOnes) {
  EXPECT_TRUE(world.resources.LoadSprite("Textures/none")->empty());
  std::string text;
  EXPECT_FALSE(world.resources.LoadText("Localization/xx", text));
  EXPECT_EQ(world.resources.Instantiate("Prefabs/none", world), nullptr);
  EXPECT_EQ(CountLogs("Textures/none"), 1);
}

}  // namespace
