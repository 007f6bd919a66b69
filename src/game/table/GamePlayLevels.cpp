// The level check at the start of a betting phase, the level-up popup and
// its rewards.
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/resources/ResourcePaths.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/Levels.h"
#include "game/table/rules/RewardTexts.h"

namespace game {

void GamePlayController::LevelCalculator() {
  auto& profile = *UltimateController::Instance();
  profile.level = LevelFromExp(profile.exp, profile.level);
}

void GamePlayController::LevelUp() {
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

void GamePlayController::CollectLevelUp() {
  auto& profile = *UltimateController::Instance();
  if (!levelUpPending_) return;  // paid once, by the button or at exit
  levelUpPending_ = false;
  Wallet(profile).Credit(LevelUpReward(profile.level), ChipFlow::LevelUpCollected);
  RefreshRack();
}

void GamePlayController::HandleLevelUp() {
  auto& profile = *UltimateController::Instance();
  if (!levelUpPending_) return;
  levelUpPending_ = false;
  Wallet(profile).Credit(LevelUpRewardDoubled(profile.level), ChipFlow::LevelUpVideo);
  RefreshRack();
}

}  // namespace game
