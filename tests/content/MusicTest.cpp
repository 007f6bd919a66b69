// The background music: the loop's data (format, level, the join at the loop
// point) and its player on the profile. Headless runs are silent, so only the
// samples and the player's state are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "content/Content.h"
#include "content/audio/Music.h"
#include "content/shared/Profile.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/UltimateController.h"

namespace content::audio {
namespace {

class MusicClipTest : public ::testing::Test {
 protected:
  // Made once: every check here reads the same loop.
  static void SetUpTestSuite() {
    engine::SetLogToStderr(false);
    engine::World world;
    RegisterContent(world);
    clip_ = world.resources.LoadAudio(kMusicPath);
    engine::SetLogToStderr(true);
  }
  static void TearDownTestSuite() { clip_.reset(); }

  static int Sample(std::size_t frame, int channel) {
    return clip_->samples[frame * std::size_t(clip_->channels) + std::size_t(channel)];
  }
  static std::size_t Frames() { return clip_->samples.size() / std::size_t(clip_->channels); }

  static inline engine::AudioClip clip_;
};

TEST_F(MusicClipTest, IsAWholeNumberOfBarsOfSixteenBitStereo) {
  ASSERT_TRUE(clip_);
  EXPECT_EQ(clip_->path, kMusicPath);
  EXPECT_EQ(clip_->sampleRate, 44100);
  EXPECT_EQ(clip_->channels, 2);
  EXPECT_EQ(clip_->samples.size(), std::size_t(kMusicFrames) * 2);
  EXPECT_NEAR(clip_->length(), 64.0f / 3.0f, 1e-3f);  // 32 beats at 90 a minute
}

TEST_F(MusicClipTest, StaysBelowItsPeakAndNeverFallsSilent) {
  ASSERT_FALSE(clip_->samples.empty());
  int peak = 0;
  for (std::int16_t s : clip_->samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_LT(20.0 * std::log10(peak / 32767.0), kMusicPeakDbfs);
  // Every second of the loop carries music, not only the clip as a whole.
  for (int channel = 0; channel < 2; ++channel) {
    for (std::size_t start = 0; start + 44100 <= Frames(); start += 44100) {
      double energy = 0.0;
      for (std::size_t f = start; f < start + 44100; ++f)
        energy += double(Sample(f, channel)) * Sample(f, channel);
      const double rmsDbfs = 10.0 * std::log10(energy / 44100.0 / (32767.0 * 32767.0));
      EXPECT_GT(rmsDbfs, -35.0) << "channel " << channel << " from frame " << start;
    }
  }
}

TEST_F(MusicClipTest, EndRunsOnIntoTheStartWithoutAStep) {
  const std::size_t n = Frames();
  ASSERT_GT(n, 2u);
  for (int channel = 0; channel < 2; ++channel) {
    std::vector<int> steps;
    steps.reserve(n - 1);
    for (std::size_t f = 1; f < n; ++f)
      steps.push_back(std::abs(Sample(f, channel) - Sample(f - 1, channel)));
    std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100), steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    const int join = std::abs(Sample(0, channel) - Sample(n - 1, channel));
    EXPECT_LE(join, typical) << "channel " << channel;
  }
}

// The profile's music player: plays the loop from the profile's first frame
// when music is on, never while it is off, and starts again when switched back on.
TEST(MusicPlayerTest, FollowsTheMusicSetting) {
  for (bool musicAtStart : {true, false}) {
    SCOPED_TRACE(musicAtStart ? "music on at start" : "music off at start");
    engine::SetLogToStderr(false);
    engine::World world;
    RegisterContent(world);
    AddProfile(world);
    auto* profile = game::UltimateController::Instance();
    ASSERT_NE(profile, nullptr);
    profile->music = musicAtStart;
    auto* player = profile->muzik.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->clipPath, kMusicPath);
    EXPECT_TRUE(player->loop);

    world.Step(1.0f / 60.0f);
    EXPECT_EQ(player->enabled(), musicAtStart);
    EXPECT_EQ(player->playCount(), musicAtStart ? 1 : 0);

    profile->music = !musicAtStart;
    world.Step(1.0f / 60.0f);
    profile->music = true;
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(player->enabled());
    EXPECT_EQ(player->playCount(), musicAtStart ? 2 : 1);
    world.Shutdown();
    engine::SetLogToStderr(true);
  }
}

}  // namespace
}  // namespace content::audio
