// The rewarded-video advertising interface the game is written against, as a
// mobile ad network's SDK offers it: initialise, load a video for an ad unit,
// ask the video whether it can be shown, show it with a reward callback, and
// the opened / failed-to-show / closed events of the full-screen video.
//
// Threads: the calls are made on the game's main thread. Every callback and
// event (initialisation complete, load done, reward earned, the full-screen
// events) may arrive on a thread of the service, at any moment; whoever
// receives them must hand them over to the main thread before touching game
// state.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform::ads {

// Why a video could not be loaded.
struct LoadAdError {
  int code = 0;
  std::string message;
  std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

// Why a loaded video could not be shown.
struct AdError {
  int code = 0;
  std::string message;
};

// What the network grants for a watched video (the game decides what it pays).
struct Reward {
  std::string type;
  double amount = 0;
};

// The request's targeting; the game always sends the default one.
struct AdRequest {};

// The full-screen events of one shown video. Each may be called on the
// service's thread.
struct FullScreenHandlers {
  std::function<void()> opened;
  std::function<void(const AdError&)> failed;
  std::function<void()> closed;
};

// One loaded rewarded video. It can be shown once.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual bool CanShowAd() const = 0;
  // Puts the video over the game. `onReward` is called (on the service's
  // thread) once the player has earned the reward; a video closed early never calls it.
  virtual void Show(std::function<void(const Reward&)> onReward) = 0;
  // Frees the video; it can no longer be shown and raises no more events.
  virtual void Destroy() = 0;
  // The network's description of the response that brought this video.
  virtual std::string ResponseInfo() const = 0;

  // Attaches the full-screen handlers, replacing any attached before.
  void Attach(FullScreenHandlers handlers) {
    std::lock_guard lock(handlersMutex_);
    handlers_ = std::move(handlers);
  }
  // Detaches them: events raised from now on reach nobody.
  void Detach() { Attach({}); }

 protected:
  // For the service: raise an event to whatever is attached at that moment.
  // The handler runs outside the lock, so it may detach itself.
  void RaiseOpened() {
    if (auto h = Handlers().opened) h();
  }
  void RaiseFailed(const AdError& error) {
    if (auto h = Handlers().failed) h(error);
  }
  void RaiseClosed() {
    if (auto h = Handlers().closed) h();
  }

 private:
  FullScreenHandlers Handlers() const {
    std::lock_guard lock(handlersMutex_);
    return handlers_;
  }
  mutable std::mutex handlersMutex_;
  FullScreenHandlers handlers_;
};

// Receives the outcome of a load: a video, or an error (never both).
using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error)>;

class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;
  // Starts the SDK; `onComplete` is called once it is ready (possibly never).
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // Asks for one rewarded video for `adUnitId`; `onLoaded` gets the outcome.
  virtual void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) = 0;
};

}  // namespace platform::ads
