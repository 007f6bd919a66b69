// What the main menu answers to the rewarded-video controller: the handlers
// of the menu's three purposes, and the news that a video has loaded. The
// menu's controller implements it and registers itself through the scene's
// AdRewardController.
#pragma once

namespace game {

class MenuVideoRewards {
 public:
  // A video has loaded: the watch-and-earn button says so.
  virtual void RewAdButtonActivate() = 0;
  // RewardType::WatchAndEarn was watched.
  virtual void HandleWatchAndEarn() = 0;
  // RewardType::MenuLevelUp was watched.
  virtual void HandleLevelUp() = 0;
  // RewardType::SpinWheel was watched.
  virtual void HandleSpin() = 0;

 protected:
  ~MenuVideoRewards() = default;
};

}  // namespace game
