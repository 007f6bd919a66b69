/*
 * Links one scene's buttons to the run's ad controller, which is looked up again at each use, so a
 * scene without a live one still runs. Registrations go over once at start, the loaded state is
 * copied back to the buttons every update, and a click's number becomes a checked purpose before
 * it is passed on.
 */
#include "game/services/AdRewardController.h"

#include <string>

#include "engine/Log.h"
#include "game/services/AdController.h"
#include "game/table/GamePlayController.h"

namespace game {

void AdRewardController::Start() {
  AdController* ads = AdController::Instance();
  if (!ads) return;
  ads->Init();
  // Overwrites the earlier list even when this scene's is empty, unlike the two registrations
  // below.
  ads->AdButtons = CurrentButtons;
  // An empty reference leaves the one registered before in place.
  if (gamePlayController) ads->gamePlayController = gamePlayController;
  if (menuOwner_ && menu_) ads->RegisterMenu(*menu_, menuOwner_);
}

void AdRewardController::Update() {
  const AdController* ads = AdController::Instance();
  const bool loaded = ads && ads->VideoLoaded;
  for (auto& button : offeredWhileLoaded)
    if (auto* b = button.get()) b->interactable = loaded;
}

void AdRewardController::WatchRewardedAd(std::int32_t type) {
  const std::optional<RewardType> purpose = RewardTypeFrom(type);
  if (!purpose) {
    engine::LogError(std::string(kAdsLogPrefix) + "a video asked for an unknown purpose " +
                     std::to_string(type) + "; refused");
    return;
  }
  if (AdController* ads = AdController::Instance()) ads->ShowRewarded(*purpose);
}

void AdRewardController::OnCloned(const engine::CloneMap& map) {
  for (auto& b : CurrentButtons) map.Remap(b);
  for (auto& b : offeredWhileLoaded) map.Remap(b);
  map.Remap(gamePlayController);
  map.Remap(menuOwner_);
}

}  // namespace game
