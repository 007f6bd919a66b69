// A sound asked for by path is made on a worker only when a device that
// sounds plays it, and starts once it is made; silence makes nothing.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "WorldFixture.h"
#include "engine/Audio.h"

namespace {

using AudioLaterTest = enginetest::WorldTest;

// A device that sounds, recording what it was given.
class RecordingDevice : public engine::AudioDevice {
 public:
  explicit RecordingDevice(std::vector<engine::AudioClip>& played) : played_(played) {}
  int Play(const engine::AudioClip& clip, float, bool) override {
    played_.push_back(clip);
    return int(played_.size()) - 1;
  }
  bool IsPlaying(int voice) const override { return voice >= 0; }
  bool available() const override { return true; }

 private:
  std::vector<engine::AudioClip>& played_;
};

TEST_F(AudioLaterTest, MadeOnAWorkerAndStartedOnceReady) {
  std::atomic<bool> release{false};
  std::atomic<int> made{0};
  world.resources.RegisterAudio("Audio/slow", [&] {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++made;
    engine::AudioClipData d;
    d.samples.assign(100, 1);
    return d;
  });
  std::vector<engine::AudioClip> played;
  world.SetAudioDevice(std::make_unique<RecordingDevice>(played));
  auto* source = world.CreateObject("Music")->AddComponent<engine::AudioSource>();
  source->clipPath = "Audio/slow";
  source->loop = true;
  Frames(1);
  source->Play();  // returns at once while the worker makes it
  Frames(3);
  EXPECT_TRUE(played.empty());
  EXPECT_FALSE(source->isPlaying());
  release = true;
  for (int i = 0; i < 500 && played.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frames(1);
  }
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]->path, "Audio/slow");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(made.load(), 1);
  // Played again: the made clip at once.
  source->Play();
  EXPECT_EQ(played.size(), 2u);
  EXPECT_EQ(made.load(), 1);
}

TEST_F(AudioLaterTest, StoppedBeforeItIsMadeItNeverStarts) {
  std::atomic<bool> release{false};
  world.resources.RegisterAudio("Audio/slow", [&] {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return engine::AudioClipData{};
  });
  std::vector<engine::AudioClip> played;
  world.SetAudioDevice(std::make_unique<RecordingDevice>(played));
  auto* source = world.CreateObject("Music")->AddComponent<engine::AudioSource>();
  source->clipPath = "Audio/slow";
  Frames(1);
  source->Play();
  source->Stop();
  release = true;
  world.resources.LoadAudio("Audio/slow");  // made by now
  Frames(3);
  EXPECT_TRUE(played.empty());
}

TEST_F(AudioLaterTest, SilenceMakesNothing) {
  int made = 0;
  world.resources.RegisterAudio("Audio/music", [&] {
    ++made;
    return engine::AudioClipData{};
  });
  auto* source = world.CreateObject("Music")->AddComponent<engine::AudioSource>();
  source->clipPath = "Audio/music";
  Frames(1);
  source->Play();
  Frames(2);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(source->playCount(), 1);
  EXPECT_EQ(world.resources.AudioIfMade("Audio/music"), nullptr);
}

}  // namespace
