// Temporary bodies; replaced piece by piece as the table is built.
#include "game/table/GamePlayController.h"

namespace game {

GamePlayController::GamePlayController() {
  Expose("StateChange", &GamePlayController::StateChange);
  Expose("StartOver", &GamePlayController::StartOver);
  Expose("Shuffling", &GamePlayController::Shuffling);
  Expose("AnimCancel", &GamePlayController::AnimCancel);
  Expose("Stand", &GamePlayController::Stand);
  Expose("ActivationPlayer", &GamePlayController::ActivationPlayer);
  Expose("ActivationSplit", &GamePlayController::ActivationSplit);
  Expose("ActivationDealer", &GamePlayController::ActivationDealer);
}

void GamePlayController::Awake() {}
void GamePlayController::Start() {}
void GamePlayController::Update() {}
void GamePlayController::OnApplicationPause(bool paused) {}
void GamePlayController::OnDestroy() {}
void GamePlayController::Shuffle() {}
void GamePlayController::ShuffleCheat() {}
void GamePlayController::Shuffling() {}
void GamePlayController::CheckBlackjack() {}
void GamePlayController::StartGame() {}
void GamePlayController::StateChange() {}
void GamePlayController::StartOver() {}
void GamePlayController::AnimCancel() {}
void GamePlayController::ActivationPlayer() {}
void GamePlayController::ActivationSplit() {}
void GamePlayController::ActivationDealer() {}
void GamePlayController::Hit() {}
void GamePlayController::Stand() {}
void GamePlayController::Double() {}
void GamePlayController::Surrender() {}
void GamePlayController::WinFunc(bool isBj, bool isDouble, double betAmount, bool isBusted) {}
void GamePlayController::LoseFunc(bool isBust, bool isDouble, double betAmount) {}
void GamePlayController::PushFunc(double betAmount) {}
void GamePlayController::ChooseBg() {}
engine::Routine GamePlayController::MoverSlow(ObjectRef go, engine::Vec3 target) { co_return; }
engine::Routine GamePlayController::Mover(ObjectRef go, engine::Vec3 target, float wait) { co_return; }
engine::Routine GamePlayController::MoverMedium2(ObjectRef go, engine::Vec3 target, float wait) { co_return; }
engine::Routine GamePlayController::MoverFast(ObjectRef go, engine::Vec3 target) { co_return; }
engine::Routine GamePlayController::AnimActive(ObjectRef go) { co_return; }
void GamePlayController::ChipChooser() {}
void GamePlayController::ChipChooserTable() {}
void GamePlayController::ChipChooserDynamic() {}
void GamePlayController::ChipFinishLeave() {}
void GamePlayController::HandleRew() {}
void GamePlayController::LevelCalculator() {}
void GamePlayController::LevelUp() {}
void GamePlayController::CollectLevelUp() {}
void GamePlayController::HandleLevelUp() {}
void GamePlayController::GoMainMenu() {}
void GamePlayController::OnCloned(const engine::CloneMap& map) {}
engine::Routine GamePlayController::StartGame2() { co_return; }
engine::Routine GamePlayController::CardDeal() { co_return; }
engine::Routine GamePlayController::CheckPerfectPair() { co_return; }
engine::Routine GamePlayController::kapaliKartAnim() { co_return; }
engine::Routine GamePlayController::CardDealOneShot(int identifier) { co_return; }
engine::Routine GamePlayController::DoubleCoroutine() { co_return; }
engine::Routine GamePlayController::ShuffleAnim() { co_return; }
engine::Routine GamePlayController::ChipChooserDynamicCoroutine() { co_return; }
engine::Routine GamePlayController::ChangeColor(ObjectRef go) { co_return; }
engine::Routine GamePlayController::LoadMenu() { co_return; }
void GamePlayController::EndStep() {}
void GamePlayController::PlaceScoreLabels() {}
GamePlayController::ObjectRef GamePlayController::DealCard() { return {}; }
void GamePlayController::PlayHandAnimations(const std::array<ObjectRef, kHandSlots>& hand, const char* prefix, int n) {}
void GamePlayController::TurnHoleCardFaceUp() {}

}  // namespace game
