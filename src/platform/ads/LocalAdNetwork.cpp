#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace platform::ads {

struct LocalAdNetwork::Core {
  struct Job {
    double due;
    std::uint64_t order;
    std::function<void()> run;
  };

  Core() : worker([this] { Work(); }) {}
  ~Core() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    worker.join();
  }

  // Schedules `run` `delay` seconds from the service's present time.
  void Post(double delay, std::function<void()> run) {
    std::lock_guard lock(mutex);
    jobs.push_back({now + delay, nextOrder++, std::move(run)});
  }

  void Advance(double seconds) {
    std::unique_lock lock(mutex);
    now = std::max(now, seconds);
    wake.notify_all();
    // Bounded, so a callback that hangs cannot hang the game with it; long
    // enough that a machine under load still makes every due callback.
    done.wait_for(lock, std::chrono::seconds(1), [&] { return !running && !DueLocked(); });
  }

  int Pending() const {
    std::lock_guard lock(mutex);
    return int(jobs.size()) + (running ? 1 : 0);
  }

  // With the mutex held.
  bool DueLocked() const {
    return std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.due <= now; });
  }

  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stopping || DueLocked(); });
      if (stopping) return;
      // The earliest due job first; jobs due together in the order posted.
      auto it = std::min_element(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
      });
      std::function<void()> run = std::move(it->run);
      jobs.erase(it);
      running = true;
      lock.unlock();
      run();
      lock.lock();
      running = false;
      done.notify_all();
    }
  }

  mutable std::mutex mutex;
  std::condition_variable wake, done;
  std::vector<Job> jobs;
  std::uint64_t nextOrder = 0;
  double now = 0;
  bool running = false;
  bool stopping = false;
  std::thread worker;  // last: it starts once the rest is ready
};

namespace {

// One video of the local network. Main-thread calls change its state; its
// events are raised from the worker.
class LocalRewardedAd final : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
 public:
  LocalRewardedAd(std::weak_ptr<LocalAdNetwork::Core> core, std::shared_ptr<VideoScreen> screen,
                  const RewardedVideoSettings& settings, std::uint64_t number)
      : core_(std::move(core)), screen_(std::move(screen)), settings_(settings), number_(number) {}

  bool CanShowAd() const override { return state_ == State::Ready; }

  void Show(std::function<void(const Reward&)> onReward) override {
    auto core = core_.lock();
    if (!core) return;
    auto self = std::static_pointer_cast<LocalRewardedAd>(shared_from_this());
    if (state_ != State::Ready) return Fail(*core, 2, "the video has already been shown or freed");
    if (settings_.failShows) return Fail(*core, 1, "the local network is set to fail every show");
    VideoScreen::Events events;
    std::weak_ptr<LocalAdNetwork::Core> weakCore = core_;
    // The screen keeps these; a share of the video in them would make a
    // cycle (the video holds the screen), so they hold it weakly.
    std::weak_ptr<LocalRewardedAd> weakSelf = self;
    events.earned = [weakSelf, weakCore, onReward] {
      auto video = weakSelf.lock();
      auto c = weakCore.lock();
      if (video && c)
        c->Post(0, [video, onReward] {
          if (video->state_ != State::Freed && onReward) onReward(Reward{"chips", 1});
        });
    };
    events.closed = [weakSelf, weakCore] {
      auto video = weakSelf.lock();
      if (!video) return;
      if (video->state_ == State::Showing) video->state_ = State::Shown;
      if (auto c = weakCore.lock()) c->Post(0, [video] { video->RaiseClosed(); });
    };
    state_ = State::Showing;
    if (!screen_ || !screen_->Play(settings_.clipSeconds, std::move(events))) {
      state_ = State::Ready;
      return Fail(*core, 3, "there is no screen to show the video on");
    }
    core->Post(0, [self] { self->RaiseOpened(); });
  }

  void Destroy() override {
    state_ = State::Freed;
    Detach();
  }

  std::string ResponseInfo() const override {
    std::ostringstream s;
    s << "local network, ad unit " << settings_.adUnitId << ", video " << number_ << ", clip "
      << settings_.clipSeconds << " s";
    return s.str();
  }

 private:
  enum class State { Ready, Showing, Shown, Freed };

  void Fail(LocalAdNetwork::Core& core, int code, std::string message) {
    auto self = std::static_pointer_cast<LocalRewardedAd>(shared_from_this());
    core.Post(0, [self, error = AdError{code, std::move(message)}] { self->RaiseFailed(error); });
  }

  std::weak_ptr<LocalAdNetwork::Core> core_;
  std::shared_ptr<VideoScreen> screen_;
  const RewardedVideoSettings settings_;
  const std::uint64_t number_;
  std::atomic<State> state_{State::Ready};
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(RewardedVideoSettings settings, std::shared_ptr<VideoScreen> screen)
    : settings_(std::move(settings)), screen_(std::move(screen)), core_(std::make_shared<Core>()) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::UseScreen(std::shared_ptr<VideoScreen> screen) { screen_ = std::move(screen); }

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
  if (settings_.failInitialize) {
    engine::LogInfo("rewarded video: the local network is set never to finish initialising");
    return;
  }
  core_->Post(settings_.initializeSeconds, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void LocalAdNetwork::Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
  // The job runs on the worker: it takes copies, never the network's own
  // members, and never a share of the core (whose last owner must be the network).
  std::weak_ptr<Core> weakCore = core_;
  core_->Post(settings_.loadSeconds, [weakCore, settings = settings_, screen = screen_, adUnitId,
                                      number = ++loads_, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    if (settings.adUnitId.empty() || adUnitId != settings.adUnitId)
      return onLoaded(nullptr, LoadAdError{1, "Invalid ad unit id \"" + adUnitId + "\""});
    if (settings.failLoads) return onLoaded(nullptr, LoadAdError{3, "No fill."});
    onLoaded(std::make_shared<LocalRewardedAd>(weakCore, screen, settings, number), std::nullopt);
  });
}

void LocalAdNetwork::Advance(double seconds) { core_->Advance(seconds); }

int LocalAdNetwork::pending() const { return core_->Pending(); }

}  // namespace platform::ads
