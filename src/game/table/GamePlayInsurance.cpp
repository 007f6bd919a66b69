// The insurance question after an ace up card.
#include "game/table/GamePlayController.h"

namespace game {

void GamePlayController::InsuranceYes() {}
void GamePlayController::InsuranceNo() {}
void GamePlayController::InsuranceBet() {}

}  // namespace game
