// Temporary bodies; replaced as the betting is built.
#include "game/betting/Chip.h"

namespace game {

void Chip::Start() {}
void Chip::Update() {}
void Chip::OnDisable() {}
void Chip::OnCloned(const engine::CloneMap& map) {}
void Chip::IncreaseBet() {}
void Chip::IncereaseSide(bool normal) {}
void Chip::DecreaseBet(bool side) {}
void Chip::DecreaseSide(bool normal) {}
void Chip::TapControl() {}
void Chip::GoPlayer() {}
void Chip::GoDealer() {}
engine::Routine Chip::Mover(engine::Ref<engine::GameObject> go, engine::Vec3 pos) { co_return; }
engine::Routine Chip::MoverFast(engine::Ref<engine::GameObject> go, engine::Vec3 pos) { co_return; }
int Chip::SortingOrder() const { return 0; }
void Chip::SetSortingOrder(int order) {}
void Chip::ExitMove() {}
void Chip::UpdateStackTouch() {}
void Chip::HandleTouch() {}
void Chip::Release() {}
engine::Routine Chip::Rotate(float targetY, float degreesPerStep) { co_return; }

}  // namespace game
