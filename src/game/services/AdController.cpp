/*
 * Takes rewarded videos from initialising the service through loading and showing to the reward.
 * Service callbacks post their work to the shared Inbox; Update drains it on the main thread,
 * where the work sets flags or makes the next request, and the rest of the same Update turns the
 * flags into payments and listener calls. Initialising and loading each have their own attempt
 * count, so a service that keeps failing is not asked for ever. Closing a video requests the next
 * one.
 */
#include "game/services/AdController.h"

#include <mutex>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/UltimateController.h"
#include "game/table/GamePlayController.h"

namespace game {

// Written by the service's threads, taken by the main thread. Each entry is
// the rest of a callback's work, to be done on the main thread.
struct AdController::Inbox {
  using Entry = std::function<void(AdController&)>;
  void Post(Entry entry) {
    std::lock_guard lock(mutex);
    entries.push_back(std::move(entry));
  }
  // Swaps the whole list out under the lock, so the entries run unlocked: one that leads to
  // another Post cannot deadlock or disturb the loop, and its entry waits for the next Take.
  std::vector<Entry> Take() {
    std::lock_guard lock(mutex);
    return std::exchange(entries, {});
  }
  std::mutex mutex;
  std::vector<Entry> entries;
};

namespace {

void Log(std::string_view line) { engine::LogInfo(std::string(kAdsLogPrefix) + std::string(line)); }

// A callback that posts `work` to the controller's inbox, if the controller still has one.
template <class... Args, class F>
std::function<void(Args...)> Posting(const std::shared_ptr<AdController::Inbox>& inbox, F work) {
  // Holds only a weak pointer, so a callback arriving after the controller is gone does nothing.
  // The arguments are copied because the work can run after the callback has returned.
  return [weak = std::weak_ptr<AdController::Inbox>(inbox), work](Args... args) {
    if (auto box = weak.lock()) box->Post([work, args...](AdController& c) { work(c, args...); });
  };
}

}  // namespace

engine::Ref<AdController> AdController::_instance;

AdController* AdController::Instance() { return _instance.get(); }

AdController::AdController() : inbox_(std::make_shared<Inbox>()) {
  Expose("CheckInitialize", &AdController::CheckInitialize);
}

void AdController::UseService(std::shared_ptr<platform::ads::RewardedVideoService> service,
                              std::string adUnitId) {
  service_ = std::move(service);
  adUnitId_ = std::move(adUnitId);
}

void AdController::Awake() {
  if (AdController* live = _instance.get(); live && live != this) {
    // A later scene's copy: the first keeps its state and its held video.
    SetEnabled(false);
    world().Destroy(gameObject());
    return;
  }
  _instance = engine::Ref<AdController>(this);
  live_ = true;
  world().DontDestroyOnLoad(gameObject());
}

void AdController::Start() {
  if (live_) Init();
}

void AdController::Init() {
  if (!live_) return;
  if (_firstTime) {
    InitializeAds();
    _firstTime = false;
    return;
  }
  // A later call grants a fresh set of attempts; the first leaves the count as it is.
  _initializeCount = 0;
  if (!_isInitialized) {
    InitializeAds();
    return;
  }
  // A video on the screen is never thrown away under the player.
  if (showing_) return;
  if (!_rewardedAd || !_rewardedAd->CanShowAd()) RequestRewardBasedVideo();
}

void AdController::InitializeAds() {
  Log("Initialize Ads.");
  if (_isInitialized) return;
  // Counting from 0, six attempts pass (counts 0 to 5). The seventh call leaves here, before the
  // Invoke below, so the retry chain ends.
  if (_initializeCount > 5) return;
  ++_initializeCount;
  if (service_) service_->Initialize(Posting<>(inbox_, [](AdController& c) { c.InitializationComplete(); }));
  // One retry pending at a time: a second grant in the same moment (the
  // controller's own start and its scene's) must not double the pace.
  if (!IsInvoking("CheckInitialize")) Invoke("CheckInitialize", kInitializeRetrySeconds);
}

void AdController::CheckInitialize() {
  Log("Checking initialize");
  if (!_isInitialized) InitializeAds();
}

void AdController::InitializationComplete() {
  // Several attempts may each report completion; only the first requests a video.
  if (_isInitialized) return;
  Log("Inside initialize.");
  RequestRewardBasedVideo();
  _isInitialized = true;
  _initializeCount = 0;
}

void AdController::ForgetHeldVideo() {
  if (!_rewardedAd) return;
  // Detached first, so that no handler of this controller is attached while the video is torn
  // down.
  _rewardedAd->Detach();
  _rewardedAd->Destroy();
  _rewardedAd.reset();
}

void AdController::RequestRewardBasedVideo() {
  // Five requests may go out before a successful load or a watched video resets the count. A
  // failed load leaves it standing, so failures cannot repeat without end.
  if (_requestCount > 4) return;
  ++_requestCount;
  ForgetHeldVideo();
  VideoLoaded = false;
  engine::LogInfo("Loading the rewarded ad.");
  if (service_)
    service_->Load(adUnitId_, platform::ads::AdRequest{},
                   [weak = std::weak_ptr<Inbox>(inbox_)](std::shared_ptr<platform::ads::RewardedAd> ad,
                                                         std::optional<platform::ads::LoadAdError> error) {
                     auto box = weak.lock();
                     if (!box) return;
                     // An ad that arrives together with an error counts as failed too, and Loaded
                     // destroys it.
                     const bool failed = !ad || error.has_value();
                     std::string text = error ? error->ToString() : std::string("no video");
                     box->Post([ad = std::move(ad), text = std::move(text), failed](AdController& c) {
                       c.Loaded(ad, text, failed);
                     });
                   });
  if (auto* profile = UltimateController::Instance()) profile->RewardRequested = true;
}

void AdController::Loaded(std::shared_ptr<platform::ads::RewardedAd> ad, const std::string& error,
                          bool failed) {
  auto* profile = UltimateController::Instance();
  if (failed) {
    engine::LogError("Rewarded ad failed to load an ad with error : " + error);
    if (ad) ad->Destroy();
    if (profile) profile->RewardRequested = false;
    return;
  }
  engine::LogInfo("Rewarded ad loaded with response : " + ad->ResponseInfo());
  _requestCount = 0;
  VideoLoaded = true;
  _videoLoaded = true;
  if (profile) profile->RewardRequested = false;
  // An earlier video still held (two requests overlapped) gives way, unless
  // it is on the screen: its closing must still be heard.
  if (_rewardedAd && !showing_) ForgetHeldVideo();
  _rewardedAd = std::move(ad);
  _rewardedAd->Attach({
      .opened = Posting<>(inbox_, [](AdController& c) { c.Opened(); }),
      .failed =
          [weak = std::weak_ptr<Inbox>(inbox_)](const platform::ads::AdError& e) {
            if (auto box = weak.lock()) box->Post([m = e.message](AdController& c) { c.FailedToShow(m); });
          },
      .closed = Posting<>(inbox_, [](AdController& c) { c.Closed(); }),
  });
}

void AdController::ShowRewarded(RewardType videoType) {
  if (!_rewardedAd || !_rewardedAd->CanShowAd()) return;
  // Stays set until Closed or FailedToShow clears it; meanwhile Init requests nothing and Loaded
  // does not detach the video on the screen.
  showing_ = true;
  _rewardedAd->Show([weak = std::weak_ptr<Inbox>(inbox_), videoType](const platform::ads::Reward&) {
    if (auto box = weak.lock()) box->Post([videoType](AdController& c) { c.RewardEarned(videoType); });
  });
}

void AdController::RewardEarned(RewardType type) {
  engine::LogInfo("rewarded video watched, time to give reward");
  // Nothing is paid here: Update pays once the whole inbox has been worked through.
  _videoWatched = true;
  _rewardType = type;
}

void AdController::Opened() { Log("Rewarded opened."); }

void AdController::FailedToShow(const std::string& message) {
  Log("Rewarded FAILED to show: " + message);
  showing_ = false;
}

void AdController::Closed() {
  Log("Rewarded closed.");
  showing_ = false;
  _videoClosed = true;
  RequestRewardBasedVideo();
}

void AdController::TakeInbox() {
  for (auto& entry : inbox_->Take()) entry(*this);
}

void AdController::Raise(const std::vector<std::function<void()>>& event) {
  // The list is walked in place, so a listener must not add to it or remove from it during the
  // call.
  for (const auto& listener : event)
    if (listener) listener();
}

void AdController::Deliver(RewardType type) {
  switch (type) {
    case RewardType::WatchAndEarn:
    case RewardType::MenuLevelUp:
    case RewardType::SpinWheel:
      // A taken reward returns at once. Without a menu the break leads to the error below, and the
      // reward is not held for a later screen.
      if (MenuVideoRewards* menu = menuController()) {
        if (type == RewardType::WatchAndEarn) menu->HandleWatchAndEarn();
        if (type == RewardType::MenuLevelUp) menu->HandleLevelUp();
        if (type == RewardType::SpinWheel) menu->HandleSpin();
        return;
      }
      break;
    case RewardType::IngameLevelUp:
    case RewardType::IngameReward:
      if (GamePlayController* table = gamePlayController.get()) {
        if (type == RewardType::IngameLevelUp)
          table->HandleLevelUp();
        else
          table->HandleRew();
        return;
      }
      break;
  }
  engine::LogError(std::string(kAdsLogPrefix) + "no screen takes the reward of " +
                   std::string(RewardTypeName(type)) + "; it is not paid");
}

void AdController::Update() {
  if (!live_) return;
  // Taken first, so flags set by these entries are acted on in the same frame. The order below
  // matters: a video both watched and closed is paid before RewardedClosed is raised, and
  // EnableButtons comes last, so a video loaded in the same frame has the final word over
  // DisableButtons.
  TakeInbox();
  if (_videoLoaded) {
    _videoLoaded = false;
    _makeButtonInteractableFlag = true;
    if (MenuVideoRewards* menu = menuController()) menu->RewAdButtonActivate();
  }
  if (_videoWatched) {
    // Cleared first: a handler that asks for another video starts afresh.
    _videoWatched = false;
    Deliver(_rewardType);
    _requestCount = 0;
    Raise(RewardedWatched);
    Raise(DisableButtons);
  }
  if (_videoClosed) {
    _videoClosed = false;
    Raise(DisableButtons);
    Raise(RewardedClosed);
  }
  if (_makeButtonInteractableFlag) {
    _makeButtonInteractableFlag = false;
    Raise(EnableButtons);
  }
}

void AdController::OnDisable() {
  if (_rewardedAd) _rewardedAd->Detach();
}

void AdController::OnDestroy() {
  // A discarded copy was never live and leaves the instance alone.
  if (!live_) return;
  if (_instance.get() == this) _instance.reset();
}

void AdController::OnCloned(const engine::CloneMap& map) {
  // A copy is a new controller: it shares no inbox, video or service with this one.
  inbox_ = std::make_shared<Inbox>();
  _rewardedAd.reset();
  service_.reset();
  // Awake decides afresh whether the copy becomes the live controller.
  live_ = false;
  map.Remap(gamePlayController);
  map.Remap(menuOwner_);
}

}  // namespace game
