// The level check at the start of a betting phase, the level-up popup and
// its rewards.
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/progression/LevelUpPopup.h"
#include "game/resources/ResourcePaths.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/Levels.h"
#include "game/table/rules/RewardTexts.h"

namespace game {

// Recomputes the level from the experience total, handing the current level to LevelFromExp as
// well. StateChange runs it at the start of betting while the level is at most 100, then compares
// the result with lastLevel.
void GamePlayController::LevelCalculator() {
  auto& profile = *UltimateController::Instance();
  profile.level = LevelFromExp(profile.exp, profile.level);
}

// Fills in the popup before its animation starts, so that it comes in with its texts set, and then
// raises the flag which both ways of taking the reward hand to PayLevelUp.
void GamePlayController::LevelUp() {
  FillLevelUpPopup(world(), *UltimateController::Instance(), levelUpAvatar.get(), levelUpLevel.get(),
                   levelUpChip.get(), levelUpChipDouble.get());
  PlayState(canvas.get(), "LevelUpCome");
  levelUpPending_ = true;
}

void GamePlayController::CollectLevelUp() {
  if (!PayLevelUp(*UltimateController::Instance(), levelUpPending_, false)) return;
  RefreshRack();
}

// Differs from CollectLevelUp just in the true it passes to PayLevelUp. When nothing is paid, the
// rack is left as it is.
void GamePlayController::HandleLevelUp() {
  if (!PayLevelUp(*UltimateController::Instance(), levelUpPending_, true)) return;
  RefreshRack();
}

}  // namespace game
