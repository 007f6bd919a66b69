// Due reminders are shown off the main thread: frames go on while the
// notification program takes its time, and passes never overlap.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/services/ReminderDelivery.h"
#include "platform/TestTempDir.h"

namespace {

// Blocks every Show until released, counting the calls.
struct StuckShower : platform::NotificationShower {
  bool Show(const platform::PendingNotification&) override {
    ++calls;
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return released; });
    return true;
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    wake.notify_all();
  }
  std::atomic<int> calls{0};
  std::mutex mutex;
  std::condition_variable wake;
  bool released = false;
};

TEST(ReminderDelivery, FramesGoOnWhileTheShowerHangsAndPassesDoNotOverlap) {
  testing_support::TempDir dir;
  engine::SetLogToStderr(false);
  auto reminders = std::make_shared<platform::LocalNotifications>(dir / "reminders.json");
  platform::NotificationRequest request;
  request.title = "BLACKJACK";
  request.message = "spin";
  reminders->Schedule(request);  // due at once
  auto shower = std::make_shared<StuckShower>();

  engine::World world;
  world.app.desktopNotifications = true;  // headless runs show nothing
  game::ReminderDelivery* delivery = nullptr;
  world.AddScene({"Reminders", nullptr, [&](engine::World& w) {
                    delivery =
                        w.CreateObject("Reminders")->AddComponent<game::ReminderDelivery>(reminders, shower);
                  }});
  world.LoadSceneNow(0);
  world.Step(1 / 60.0);
  while (shower->calls.load() == 0) std::this_thread::yield();  // the worker is in Show
  // A minute of frames while the first pass is stuck: no frame waits, and
  // no second pass starts beside it.
  for (int i = 0; i < 3600; ++i) world.Step(1 / 60.0);
  EXPECT_TRUE(delivery->Showing());
  EXPECT_EQ(shower->calls.load(), 1);

  shower->Release();
  world.Shutdown();  // waits for the pass, which now ends
  EXPECT_TRUE(reminders->Pending().empty());
  engine::SetLogToStderr(true);
}

}  // namespace
