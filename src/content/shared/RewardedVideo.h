// The run's rewarded-video controller, on an object of its own that every
// scene carries (only the first scene's stays: later copies remove
// themselves), with the desktop's ad network and the overlay its videos
// play on. The network's settings come from the build settings file (see
// platform/ads/RewardedVideoSettings.h).
#pragma once

#include <memory>
#include <string>

#include "engine/World.h"
#include "platform/ads/RewardedAds.h"

namespace content {

// With the local ad network, its settings read from the data folder and the
// game's share folder.
engine::GameObject* AddAdController(engine::World& world);
// With `service` (a test's), asking for `adUnitId`; the overlay is built all the same.
engine::GameObject* AddAdController(engine::World& world,
                                    std::shared_ptr<platform::ads::RewardedVideoService> service,
                                    std::string adUnitId);

}  // namespace content
