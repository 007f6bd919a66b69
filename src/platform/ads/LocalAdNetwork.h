// The desktop's rewarded-video service: the advertising interface of
// RewardedAds.h with no ad network behind it. Initialisation and loads report
// back after the delays of the settings, and every callback and event comes
// on a worker thread of the service, as a real network's do. Showing a video
// hands a clip of the settings' length to a VideoScreen (drawn by the game's
// content); its end earns the reward, and its closing closes the video.
//
// Time: the service keeps its own clock, moved by Advance() once a frame
// from the game's unscaled clock, so the delays run as seconds of the
// player's time in the window and as stepped frames in headless runs alike.
// Advance waits (briefly) for the callbacks that have come due to be made, so
// a run that steps the same frames gets the same callbacks at the same frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ads/RewardedAds.h"
#include "platform/ads/RewardedVideoSettings.h"

namespace platform::ads {

// Puts a video's clip over the game. Called on the main thread.
class VideoScreen {
 public:
  struct Events {
    std::function<void()> earned;  // the clip has run to its end
    std::function<void()> closed;  // the clip is off the screen, earned or not
  };
  virtual ~VideoScreen() = default;
  // Starts a clip of `seconds`; false when none can be shown now. Each event
  // is raised at most once, on the main thread, `earned` before `closed`.
  virtual bool Play(double seconds, Events events) = 0;
};

class LocalAdNetwork final : public RewardedVideoService {
 public:
  explicit LocalAdNetwork(RewardedVideoSettings settings, std::shared_ptr<VideoScreen> screen = {});
  // Stops the worker; callbacks not yet made are dropped, as an app that
  // closes never hears from its network again.
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  void Initialize(std::function<void()> onComplete) override;
  void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) override;

  // Where videos are shown; none: every show fails.
  void UseScreen(std::shared_ptr<VideoScreen> screen);
  const RewardedVideoSettings& settings() const { return settings_; }

  // Moves the service's clock to `seconds` (never backwards) and makes the
  // callbacks that have come due, on the worker thread, waiting up to a
  // second for them. Main thread, once a frame.
  void Advance(double seconds);
  // Callbacks scheduled and not yet made.
  int pending() const;

  struct Core;  // the worker, its clock and its queue; shared with the videos

 private:
  const RewardedVideoSettings settings_;
  std::shared_ptr<VideoScreen> screen_;
  std::uint64_t loads_ = 0;  // numbers the videos, for their descriptions
  std::shared_ptr<Core> core_;
};

}  // namespace platform::ads
