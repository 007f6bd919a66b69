// The one object that talks to the rewarded-video service: it initialises
// the service (retrying every 3 s, six attempts per grant), keeps one video
// loaded (at most five load requests in a row without success), shows it on
// request and, once the player has earned the reward, calls the menu's or
// the table's handler for the purpose the video was shown for.
//
// Threads: the service calls back on its own thread. Those callbacks only
// post what happened into a locked inbox; the per-frame step takes the inbox
// on the main thread, records each outcome in the controller's flags and the
// held video exactly as the callbacks are meant to, and then acts on the
// flags. Nothing of the game is touched anywhere but on the main thread.
//
// One instance for the run: the first one becomes Instance and survives
// every scene change; a later one destroys its object as it wakes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Ui.h"
#include "game/services/MenuVideoRewards.h"
#include "game/services/RewardType.h"
#include "platform/ads/RewardedAds.h"

namespace game {

class GamePlayController;

inline constexpr std::string_view kAdsLogPrefix = "/////ADS/////- ";

class AdController : public engine::Component<AdController> {
 public:
  // Seconds between initialisation attempts.
  static constexpr float kInitializeRetrySeconds = 3.0f;

  AdController();

  // The live controller; nullptr before it wakes and after it is destroyed.
  static AdController* Instance();

  // The service and the ad unit every load asks for; set by the scene (or a
  // test) before the controller wakes. Without a service nothing is loaded.
  void UseService(std::shared_ptr<platform::ads::RewardedVideoService> service, std::string adUnitId);

  // --- Registered by the scenes' AdRewardController ---------------------
  engine::Ref<GamePlayController> gamePlayController;  // may be empty
  // The main menu's controller; a later registration replaces it.
  template <class M>
  void RegisterMenu(M& menu) {
    RegisterMenu(menu, engine::Ref<engine::Behaviour>(&menu));
  }
  // `handlers` are read only while `owner` (the component they belong to) lives.
  void RegisterMenu(MenuVideoRewards& handlers, engine::Ref<engine::Behaviour> owner) {
    menuOwner_ = std::move(owner);
    menu_ = &handlers;
  }
  // The registered menu while it lives, else nullptr.
  MenuVideoRewards* menuController() const { return menuOwner_ ? menu_ : nullptr; }

  bool VideoLoaded = false;                            // from a load's success to the next request
  std::vector<engine::Ref<engine::Button>> AdButtons;  // the scene's video buttons, for listeners
  // Raised by the per-frame step; nobody is required to listen.
  std::vector<std::function<void()>> RewardedWatched, RewardedClosed, EnableButtons, DisableButtons;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Starts or resumes the service and makes sure a video is being loaded.
  void Init();
  // Shows the held video if it can be shown; otherwise nothing happens.
  void ShowRewarded(RewardType videoType);

  // A video has been put on screen and has not closed (or failed) yet.
  bool showingVideo() const { return showing_; }

  // For tests and the log: the counters of the rules above.
  std::int32_t initializeCount() const { return _initializeCount; }
  std::int32_t requestCount() const { return _requestCount; }
  bool isInitialized() const { return _isInitialized; }
  bool holdsVideo() const { return bool(_rewardedAd); }

  void OnCloned(const engine::CloneMap& map) override;

  struct Inbox;  // what the service's threads have reported, for the main thread

 private:
  void InitializeAds();
  void CheckInitialize();
  void RequestRewardBasedVideo();

  // What each callback does, run on the main thread as the inbox is taken.
  void InitializationComplete();
  void Loaded(std::shared_ptr<platform::ads::RewardedAd> ad, const std::string& error, bool failed);
  void RewardEarned(RewardType type);
  void Opened();
  void FailedToShow(const std::string& message);
  void Closed();
  void TakeInbox();

  void Deliver(RewardType type);
  void ForgetHeldVideo();
  static void Raise(const std::vector<std::function<void()>>& event);

  static engine::Ref<AdController> _instance;

  std::shared_ptr<platform::ads::RewardedVideoService> service_;
  std::string adUnitId_;
  std::shared_ptr<Inbox> inbox_;
  engine::Ref<engine::Behaviour> menuOwner_;
  MenuVideoRewards* menu_ = nullptr;  // read only while menuOwner_ lives

  bool _videoWatched = false;
  bool _videoClosed = false;
  bool _videoLoaded = false;
  bool _firstTime = true;
  std::int32_t _initializeCount = 0;
  std::int32_t _requestCount = 0;
  bool _makeButtonInteractableFlag = false;
  bool _isInitialized = false;
  RewardType _rewardType = RewardType::WatchAndEarn;
  std::shared_ptr<platform::ads::RewardedAd> _rewardedAd;
  bool showing_ = false;
  bool live_ = false;
};

}  // namespace game
