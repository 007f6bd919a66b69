// The menu's level check: a level reached at the table but not yet shown
// there is announced when the menu starts, with its bonus.
#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/menu/MenuController.h"
#include "game/profile/UltimateController.h"
#include "game/progression/LevelUpPopup.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/ChipsText.h"
#include "game/table/rules/Levels.h"

namespace game {

void MenuController::LevelCalculator() {
  auto& profile = *UltimateController::Instance();
  profile.level = LevelFromExp(profile.exp, profile.level);
}

void MenuController::LevelUp() {
  FillLevelUpPopup(world(), *UltimateController::Instance(), levelUpAvatar.get(), levelUpLevel.get(),
                   levelUpChip.get(), levelUpChipDouble.get());
  PlayState(canvas.get(), "LevelUpCome");
  levelUpPending_ = true;
}

void MenuController::CollectLevelUp() { PayLevelUp(*UltimateController::Instance(), levelUpPending_, false); }

void MenuController::HandleLevelUp() {
  auto& profile = *UltimateController::Instance();
  const double paid = LevelUpRewardDoubled(profile.level);
  if (!PayLevelUp(profile, levelUpPending_, true)) return;
  // Paid: the popup has nothing more to offer; the flash beside the balance
  // shows what was credited.
  if (auto* popup = canvas ? canvas->Find("LevelUpPopUp") : nullptr) popup->SetActive(false);
  if (RewAdAmountText)
    RewAdAmountText->text = ChipsText(paid, LocalizationManager::CurrentCulture()) + " <sprite=0>";
  PlayState(canvas.get(), "ChipReklamIndicator");
}

void MenuController::RewAdButtonActivate() {
  if (auto* g = gift.get()) g->RewAdButtonActivate();
}

void MenuController::HandleWatchAndEarn() {
  if (auto* g = gift.get()) g->HandleWatchAndEarn();
}

void MenuController::HandleSpin() {
  if (auto* g = gift.get()) g->HandleSpin();
}

}  // namespace game
