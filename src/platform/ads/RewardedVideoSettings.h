// The rewarded-video settings of the build, in "build-settings.json" under
// the member "rewardedVideo":
//   {"rewardedVideo": {"appId": "...", "adUnitId": "...", "initializeSeconds": 0.5,
//                      "loadSeconds": 1.0, "clipSeconds": 5, "failInitialize": false,
//                      "failLoads": false, "failShows": false}}
// The data folder's copy wins over the one the game ships, so a tester can
// make loads fail, or videos short, without rebuilding.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::ads {

struct RewardedVideoSettings {
  std::string appId;     // the network's id of the application
  std::string adUnitId;  // the one ad unit every load asks for; empty: none is set
  // Seconds, on the service's clock, before initialisation and a load report back.
  double initializeSeconds = 0.5;
  double loadSeconds = 1.0;
  double clipSeconds = 5.0;     // how long a video plays before its reward is earned
  bool failInitialize = false;  // initialisation never reports completion
  bool failLoads = false;       // every load reports "no fill"
  bool failShows = false;       // every show reports a failure to show
};

// The longest delay or clip the settings may ask for; longer ones are refused.
inline constexpr double kLongestSettingSeconds = 120.0;

// The settings from the first of `files` that holds a "rewardedVideo"
// object. A missing file is skipped quietly; a damaged one, or a member of
// the wrong type or out of range, is logged and that member keeps its default.
// Defaults (no ad unit: every load fails) when no file has them.
RewardedVideoSettings ReadRewardedVideoSettings(const std::vector<std::filesystem::path>& files);


}  // namespace platform::ads
