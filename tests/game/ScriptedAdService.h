// A rewarded-video service the test plays by hand: it records every
// initialisation and load, and the test decides when (and on which thread)
// each callback comes and what it brings.
//
//   auto service = std::make_shared<testsupport::ScriptedAdService>();
//   service->CompleteInitialize();          // the first pending initialisation reports back
//   auto* ad = service->LoadSucceeds();     // the oldest pending load brings a video
//   ad->EarnReward(); ad->Close();          // the player watched it to the end
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/RewardedAds.h"

namespace testsupport {

class ScriptedAd final : public platform::ads::RewardedAd {
 public:
  bool CanShowAd() const override {
    std::lock_guard lock(mutex_);
    return showable && !destroyed;
  }
  void Show(std::function<void(const platform::ads::Reward&)> onReward) override {
    std::lock_guard lock(mutex_);
    ++shows;
    reward_ = std::move(onReward);
    if (!failShow) showable = false;
  }
  void Destroy() override {
    std::lock_guard lock(mutex_);
    destroyed = true;
  }
  std::string ResponseInfo() const override { return "scripted video"; }

  // The network's side, from whatever thread the test calls them on.
  void Open() { RaiseOpened(); }
  void FailToShow(const std::string& message) { RaiseFailed({1, message}); }
  void Close() { RaiseClosed(); }
  void EarnReward() {
    std::function<void(const platform::ads::Reward&)> reward;
    {
      std::lock_guard lock(mutex_);
      reward = reward_;
    }
    if (reward) reward({"chips", 1});
  }

  bool showable = true;
  bool failShow = false;  // Show leaves it showable (the network will report a failure)
  bool destroyed = false;
  int shows = 0;

 private:
  mutable std::mutex mutex_;
  std::function<void(const platform::ads::Reward&)> reward_;
};

class ScriptedAdService final : public platform::ads::RewardedVideoService {
 public:
  void Initialize(std::function<void()> onComplete) override {
    std::lock_guard lock(mutex_);
    initializations.push_back(std::move(onComplete));
    ++initializeCalls;
  }
  void Load(const std::string& adUnitId, const platform::ads::AdRequest&,
            platform::ads::LoadCallback onLoaded) override {
    std::lock_guard lock(mutex_);
    loads.push_back(std::move(onLoaded));
    units.push_back(adUnitId);
    ++loadCalls;
  }

  // Reports the oldest pending initialisation as complete.
  void CompleteInitialize() { Pop(initializations)(); }
  // The oldest pending load brings a video (kept alive by the service).
  ScriptedAd* LoadSucceeds() {
    auto ad = std::make_shared<ScriptedAd>();
    videos.push_back(ad);
    Pop(loads)(ad, std::nullopt);
    return ad.get();
  }
  void LoadFails(const std::string& message = "No fill.") {
    Pop(loads)(nullptr, platform::ads::LoadAdError{3, message});
  }
  std::size_t pendingLoads() const {
    std::lock_guard lock(mutex_);
    return loads.size();
  }

  // Runs `f` on a thread of its own and waits for it: a callback from the network's thread.
  static void FromAnotherThread(const std::function<void()>& f) { std::thread(f).join(); }

  int initializeCalls = 0;
  int loadCalls = 0;
  std::vector<std::string> units;
  std::vector<std::shared_ptr<ScriptedAd>> videos;

 private:
  template <class T>
  T Pop(std::deque<T>& queue) {
    std::lock_guard lock(mutex_);
    if (queue.empty()) throw std::logic_error("nothing pending");
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
  }
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> initializations;
  std::deque<platform::ads::LoadCallback> loads;
};

}  // namespace testsupport
