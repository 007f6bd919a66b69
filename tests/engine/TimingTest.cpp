// Timed sequences and delayed calls run in game time and die with their owner.
#include <memory>
#include <vector>

#include "WorldFixture.h"

namespace {

// Each step of Sequence leaves a game-time stamp, so the number of stamps tells how far it got and
// the gaps between them how long it waited.
struct Recorder : engine::Component<Recorder> {
  Recorder() {
    // Invoke looks methods up by name, so Ping has to be exposed before a test can delay it.
    Expose("Ping", &Recorder::Ping);
  }
  // Shared, so a test can hold the list after the component is gone. Must stay declared before
  // stamps, which binds to it during construction.
  std::shared_ptr<std::vector<double>> log = std::make_shared<std::vector<double>>();  // game time of each step
  std::vector<double>& stamps = *log;
  int pings = 0;
  void Ping() { ++pings; }
  engine::Routine Sequence(float wait) {
    stamps.push_back(world().time.time);
    co_await engine::WaitForSeconds{wait};
    stamps.push_back(world().time.time);
    co_await engine::NextFrame{};
    stamps.push_back(world().time.time);
    co_await Nested(wait);
    stamps.push_back(world().time.time);
  }
  engine::Routine Nested(float wait) { co_await engine::WaitForSeconds{wait}; }
};

using TimingTest = enginetest::WorldTest;

TEST_F(TimingTest, WaitsFollowTheTimeScale) {
  struct Case {
    float scale;
    int framesForWait;  // frames of 1/60 s until a 0.6 s wait ends
  };
  // At scale 1.3 the wait needs 0.6 / 1.3 * 60 = 27.7 frames and so ends on the 28th; at 0.5 it
  // needs 72.
  for (Case c : {Case{1.0f, 36}, Case{1.3f, 28}, Case{0.5f, 72}}) {
    engine::World w;
    w.time.timeScale = c.scale;
    auto* r = w.CreateObject("r")->AddComponent<Recorder>();
    r->StartCoroutine(r->Sequence(0.6f));
    ASSERT_EQ(r->stamps.size(), 1u) << "a sequence runs at once up to its first wait";
    int frames = 0;
    // The cap turns a wait that never ends into a failed check instead of a hang.
    while (r->stamps.size() < 2 && frames < 500) {
      w.Step(1.0f / 60.0f);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesForWait) << "time scale " << c.scale;
    EXPECT_GE(r->stamps[1] - r->stamps[0], 0.6 - 1e-6);
    w.Step(1.0f / 60.0f);
    EXPECT_EQ(r->stamps.size(), 3u) << "next frame";
    for (int i = 0; i < 200 && r->stamps.size() < 4; ++i) w.Step(1.0f / 60.0f);
    ASSERT_EQ(r->stamps.size(), 4u) << "a nested sequence runs to its end first";
    EXPECT_GE(r->stamps[3] - r->stamps[2], 0.6 - 1e-6);
  }
}

TEST_F(TimingTest, SequencesStopWithTheirComponent) {
  auto* o = world.CreateObject("o");
  auto* r = o->AddComponent<Recorder>();
  r->StartCoroutine(r->Sequence(0.1f));
  r->SetEnabled(false);
  Frames(30);
  EXPECT_EQ(r->stamps.size(), 1u) << "disabled: stopped mid-wait";

  r->SetEnabled(true);
  r->StartCoroutine(r->Sequence(0.1f));
  // Copied before Destroy, as r must not be read afterwards. The list then holds one stamp from
  // the disabled run and one from the restart.
  auto stamps = r->log;  // outlives the component
  world.Destroy(o);
  Frames(30);
  EXPECT_EQ(stamps->size(), 2u) << "destroyed: stopped";
}

TEST_F(TimingTest, DelayedCallsRunOnceAndCanBeCancelled) {
  auto* r = world.CreateObject("r")->AddComponent<Recorder>();
  r->Invoke("Ping", 1.0f);
  // 59 frames are 0.983 s and 61 are 1.017 s, which leaves frame 60 itself open to rounding.
  Frames(59);
  EXPECT_EQ(r->pings, 0);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  Frames(2);
  EXPECT_EQ(r->pings, 1);
  Frames(120);
  EXPECT_EQ(r->pings, 1) << "once";

  r->Invoke("Ping", 0.5f);
  Frames(10);
  r->CancelInvoke();
  Frames(60);
  EXPECT_EQ(r->pings, 1) << "cancelled before it ran";
  EXPECT_FALSE(r->IsInvoking("Ping"));

  r->Invoke("NoSuchMethod", 0.1f);
  // No frame is stepped in between, so the unknown name has to be logged by the call itself.
  EXPECT_EQ(CountLogs("NoSuchMethod"), 1);
}

TEST_F(TimingTest, DelayedCallsUseGameTime) {
  world.time.timeScale = 2.0f;
  auto* r = world.CreateObject("r")->AddComponent<Recorder>();
  r->Invoke("Ping", 1.0f);
  // 31 frames at scale 2 are 31 * 2 / 60 = 1.03 s of game time.
  Frames(31);
  EXPECT_EQ(r->pings, 1) << "1 s of game time is 0.5 s of wall time at scale 2";
}

}  // namespace
