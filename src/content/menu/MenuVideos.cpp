// The menu's rewarded videos: the scene's AdRewardController with the menu's
// controller registered, the daily gift's wheel and watch-and-earn buttons
// where the bonus row's tiles stand, the wheel popup over the whole screen,
// and the level-up popup's double button.
#include "content/kit/Elements.h"
#include "content/menu/DailyGiftView.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuParts.h"
#include "game/services/AdRewardController.h"
#include "game/services/RewardType.h"
#include "game/widgets/BackKeyStack.h"

namespace content::menu {

using engine::GameObject;
using engine::World;
using game::MenuController;

game::AdRewardController* BuildMenuVideos(World& world, GameObject* root, GameObject* canvas,
                                          MenuController& menu, DailyGiftPieces& pieces) {
  auto* owner = world.CreateObject("AdRewardController");
  auto* ads = owner->AddComponent<game::AdRewardController>();
  ads->SetMenuController(menu);

  pieces = BuildDailyGift(world, {.mainPanel = canvas,
                                  .popupParent = root,
                                  .wheelButtonAt = {-kTileX, kBottomY},
                                  .watchAt = {kTileX, kBottomY},
                                  .ads = ads});
  menu.gift = engine::Ref<game::DailyGift>(pieces.gift);
  menu.reklamChipText = pieces.reklamChipText;
  return ads;
}

void BindLevelUpVideo(GameObject* canvas, game::AdRewardController& ads) {
  GameObject* popup = canvas ? canvas->Find("LevelUpPopUp") : nullptr;
  GameObject* found = popup ? popup->Find("Panel/DoubleButton") : nullptr;
  auto* twice = found ? found->GetComponent<engine::Button>() : nullptr;
  if (!twice) return;
  engine::Ref<game::AdRewardController> ask(&ads);
  twice->AddListener([ask] {
    if (auto* a = ask.get()) a->WatchRewardedAd(std::int32_t(game::RewardType::MenuLevelUp));
  });
  ads.CurrentButtons.emplace_back(twice);
  ads.offeredWhileLoaded.emplace_back(twice);
  twice->interactable = false;  // until a video has loaded
}

void BindWheelBackKey(GameObject* root, const DailyGiftPieces& pieces) {
  auto* keys = root ? root->GetComponent<game::BackKeyStack>() : nullptr;
  GameObject* popup = pieces.wheelPopup ? pieces.wheelPopup->Find("Root") : nullptr;
  if (keys && popup) keys->AddPanel(popup, pieces.collectButton);
}

}  // namespace content::menu
