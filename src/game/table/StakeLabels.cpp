/*
 * Keeps the stake plates in step with the round, working out afresh on each update what to show
 * from the profile and the table. The side bet's plate shows only in the Start state; after a
 * split the main plate gives way to one plate per hand. Those two follow their chip piles across
 * the screen.
 */
#include "game/table/StakeLabels.h"

#include "engine/Screen.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/ChipsText.h"

namespace game {

namespace {

std::string Amount(double v) { return ChipsText(v, LocalizationManager::CurrentCulture()); }

}  // namespace

void StakeLabels::Update() {
  auto* gpc = table.get();
  auto* profile = UltimateController::Instance();
  if (!gpc || !profile) return;

  // The side bet is settled before the player's first decision.
  const bool sideOnSpot = profile->sideBet > 0 && gpc->_gameState == GameState::Start;
  SetShown(sidePlate.get(), sideOnSpot);
  if (sideOnSpot) side_.Show(sideValue.get(), profile->sideBet, Amount);

  // Until the clean-up empties the spots.
  const bool split = gpc->_splitted && profile->bet > 0 && gpc->_gameState != GameState::Start;
  SetShown(betPlate.get(), !split);
  SetShown(leftPlate.get(), split);
  SetShown(rightPlate.get(), split);
  if (!split) return;
  engine::Camera* camera = gpc->cameraOrtho.get();
  ShowSplitStake(leftPlate.get(), leftValue.get(), left_, gpc->_betLeft, gpc->parentChip.get(), camera);
  ShowSplitStake(rightPlate.get(), rightValue.get(), right_, gpc->_betRight, gpc->parentChip2.get(), camera);
}

void StakeLabels::ShowSplitStake(engine::GameObject* plate, engine::Text* value, ShownText<double>& shown,
                                 double stake, engine::GameObject* pile, engine::Camera* camera) {
  if (!plate) return;
  // The amount is written even when there is no pile or camera; the plate then stays where it was.
  shown.Show(value, stake, Amount);
  if (!pile || !camera) return;
  // Under the pile, wherever its hand's animations take it.
  engine::Vec3 screen = camera->WorldToScreenPoint(pile->position());
  engine::Vec2 at = engine::ScreenToCanvas({screen.x, screen.y});
  // A pile at canvas height 300 with belowPile at 60 puts the plate at 240; its depth is kept.
  plate->SetPosition({at.x, at.y - belowPile, plate->position().z});
}

}  // namespace game
