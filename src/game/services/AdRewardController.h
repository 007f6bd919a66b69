// The rewarded-video controller's face in one scene: when the scene starts
// it wakes the controller (Init), hands it the scene's video buttons and
// registers the scene's table or menu controller; the scene's video buttons
// ask through it for a video of their purpose.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Ui.h"
#include "game/services/MenuVideoRewards.h"
#include "game/services/RewardType.h"

namespace game {

class GamePlayController;

class AdRewardController : public engine::Component<AdRewardController> {
 public:
  std::vector<engine::Ref<engine::Button>> CurrentButtons;  // the scene's video buttons
  engine::Ref<GamePlayController> gamePlayController;       // may be empty
  // The scene's menu controller; may be left empty.
  template <class M>
  void SetMenuController(M& menu) {
    menuOwner_ = engine::Ref<engine::Behaviour>(&menu);
    menu_ = &menu;
  }
  // Buttons that are offered (interactable) only while a video is loaded.
  std::vector<engine::Ref<engine::Button>> offeredWhileLoaded;

  void Start() override;
  void Update() override;

  // Bound to the video buttons, with the purpose's number. A number that
  // names no purpose is refused and logged.
  void WatchRewardedAd(std::int32_t type);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Behaviour> menuOwner_;
  MenuVideoRewards* menu_ = nullptr;  // read only while menuOwner_ lives
};

}  // namespace game
