// The level check at the start of a betting phase, the level-up popup and
// its rewards; and the way back to the main menu.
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

void GamePlayController::GoMainMenu() {
  if (leaving_) return;
  leaving_ = true;
  auto& profile = *UltimateController::Instance();
  // Chips still on the table while betting go back to the player.
  Wallet wallet(profile);
  if (_gameState == GameState::Start && !_isDealButtonActive) wallet.ReturnSpots();
  // A hand left before it is settled is forfeited, as at a real table; its
  // stake must not linger as the bet of the next visit.
  wallet.Forfeit();
  // The menu has been loading in the background since the table opened.
  if (async)
    async->allowSceneActivation = true;
  else
    world().LoadScene(kMenuScene);
}

}  // namespace game
