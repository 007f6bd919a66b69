// Split hands.
#include "game/table/GamePlayController.h"

namespace game {

void GamePlayController::Split() {}

}  // namespace game
