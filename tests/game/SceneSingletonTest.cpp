// The scene singleton: found, created on demand, duplicates removed, and
// closed for the run only by the registered instance's own end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/widgets/MonoSingleton.h"

namespace {

class Counter : public engine::Component<Counter, game::MonoSingleton<Counter>> {
 public:
  static constexpr const char* kSingletonName = "Counter";
  void Init() override { ++inits; }
  int inits = 0;
};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    Counter::ResetForNewRun();
    engine::SetLogToStderr(false);
    engine::SetLogHook(
        [](bool, std::string_view line, void* self) { static_cast<SingletonTest*>(self)->logs.emplace_back(line); },
        this);
  }
  ~SingletonTest() override {
    world.Shutdown();
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
    Counter::ResetForNewRun();
  }
  int Objects(const std::string& name) {
    int n = 0;
    world.ForEach([&](engine::GameObject& o) { n += o.name == name; });
    return n;
  }
  std::vector<std::string> logs;
  engine::World world;
};

TEST_F(SingletonTest, FirstUseCreatesOneTemporaryInstance) {
  Counter* first = Counter::Instance(world);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Objects("Temp Instance of Counter"), 1);
  EXPECT_EQ(first->inits, 2);  // once when it registered, once from the accessor
  EXPECT_EQ(Counter::GetInstance(world), first);
  world.Step(1 / 60.0);
  EXPECT_EQ(Counter::Instance(world), first);
  int created = 0;
  for (auto& l : logs) created += l == "No instance of Counter, a temporary one is created.";
  EXPECT_EQ(created, 1);
}

TEST_F(SingletonTest, PlacedObjectIsFoundAndDuplicateRemovesOnlyItself) {
  auto* placed = world.CreateObject("Analytics")->AddComponent<Counter>();
  EXPECT_EQ(Counter::Instance(world), placed);
  EXPECT_EQ(Objects("Temp Instance of Counter"), 0);

  world.CreateObject("Second")->AddComponent<Counter>();
  world.Step(1 / 60.0);
  EXPECT_EQ(Objects("Second"), 0);
  // The duplicate's end does not close the class for the rest of the run.
  EXPECT_EQ(Counter::Instance(world), placed);

  world.Destroy(placed->gameObject());
  world.Step(1 / 60.0);
  EXPECT_EQ(Counter::Instance(world), nullptr);
  EXPECT_EQ(Objects("Temp Instance of Counter"), 0);
}

}  // namespace
