// The menu's level check: a level reached at the table but not yet shown
// there is announced when the menu starts, with its bonus.
#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/menu/MenuController.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/resources/ResourcePaths.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/Levels.h"
#include "game/table/rules/RewardTexts.h"

namespace game {

void MenuController::LevelCalculator() {
  auto& profile = *UltimateController::Instance();
  profile.level = LevelFromExp(profile.exp, profile.level);
}

void MenuController::LevelUp() {
  auto& profile = *UltimateController::Instance();
  if (levelUpAvatar)
    levelUpAvatar->sprite = world().resources.LoadSprite(AvatarSpritePath(profile.character));
  LevelUpTexts texts = LevelUpPopupTexts(profile.level, LocalizationManager::CurrentCulture());
  if (levelUpChip) levelUpChip->text = texts.chip;
  if (levelUpChipDouble) levelUpChipDouble->text = texts.chipDouble;
  if (levelUpLevel) levelUpLevel->text = texts.level;
  PlayState(canvas.get(), "LevelUpCome");
  levelUpPending_ = true;
}

void MenuController::CollectLevelUp() {
  auto& profile = *UltimateController::Instance();
  if (!levelUpPending_) return;  // paid once, by the button or at exit
  levelUpPending_ = false;
  Wallet(profile).Credit(LevelUpReward(profile.level), ChipFlow::LevelUpCollected);
}

void MenuController::HandleLevelUp() {
  auto& profile = *UltimateController::Instance();
  if (!levelUpPending_) return;
  levelUpPending_ = false;
  Wallet(profile).Credit(LevelUpRewardDoubled(profile.level), ChipFlow::LevelUpVideo);
  PlayState(canvas.get(), "ChipReklamIndicator");
}

}  // namespace game
