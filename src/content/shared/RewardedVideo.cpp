/*
 * Builds the object that carries a scene's ad controller and, when no controller is live yet,
 * connects it to a video service. In the local set-up the controller asks the network for a video,
 * the network plays it on the overlay through OverlayScreen, and a clock component moves the
 * network on each frame. A scene loaded while a controller is live gets just the bare object, with
 * no overlay or service.
 */
#include "content/shared/RewardedVideo.h"

#include "content/shared/VideoOverlay.h"
#include "game/services/AdController.h"
#include "platform/BuildSettingsFiles.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/RewardedVideoSettings.h"

namespace content {
namespace {

// Moves the local network's clock once a frame, after the controller has
// taken what the previous frame's callbacks reported.
class AdNetworkClock : public engine::Component<AdNetworkClock> {
 public:
  AdNetworkClock() = default;
  explicit AdNetworkClock(std::shared_ptr<platform::ads::LocalAdNetwork> network)
      : network_(std::move(network)) {}
  void Update() override {
    if (network_) network_->Advance(world().time.unscaledTime);
  }
  // A copied clock lets go of the network, so that two clocks never advance the same one.
  void OnCloned(const engine::CloneMap&) override { network_.reset(); }

 private:
  std::shared_ptr<platform::ads::LocalAdNetwork> network_;
};

// Both overloads start here; the controller comes back through the reference.
engine::GameObject* MakeController(engine::World& world, game::AdController*& controller) {
  auto* object = world.CreateObject("AdController");
  controller = object->AddComponent<game::AdController>();
  return object;
}

}  // namespace

engine::GameObject* AddAdController(engine::World& world) {
  // Only the object that will become the live controller gets a network.
  const bool live = game::AdController::Instance() == nullptr;
  game::AdController* controller = nullptr;
  auto* object = MakeController(world, controller);
  if (!live) return object;
  auto settings = platform::ads::ReadRewardedVideoSettings(
      platform::BuildSettingsFiles(world.app.persistentDataPath));
  auto network = std::make_shared<platform::ads::LocalAdNetwork>(settings);
  VideoOverlay* overlay = BuildVideoOverlay(world, object);
  // The screen is attached before the controller receives the network, so it is in place for the
  // first request.
  network->UseScreen(std::make_shared<OverlayScreen>(engine::Ref<VideoOverlay>(overlay)));
  // The clock sits on the overlay's canvas object, which stays active while the clip below it is
  // hidden.
  overlay->gameObject()->AddComponent<AdNetworkClock>(network);
  controller->UseService(network, settings.adUnitId);
  return object;
}

engine::GameObject* AddAdController(engine::World& world,
                                    std::shared_ptr<platform::ads::RewardedVideoService> service,
                                    std::string adUnitId) {
  // Asked before the new controller exists, so the answer can only be about an earlier one.
  const bool live = game::AdController::Instance() == nullptr;
  game::AdController* controller = nullptr;
  auto* object = MakeController(world, controller);
  if (!live) return object;
  BuildVideoOverlay(world, object);
  controller->UseService(std::move(service), std::move(adUnitId));
  return object;
}

}  // namespace content
