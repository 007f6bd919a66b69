#include "game/betting/ChipKeys.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "game/betting/Chip.h"

namespace game {

engine::GameObject* ChipKeys::TopChipOf(engine::GameObject* spot) {
  if (!spot) return nullptr;
  engine::GameObject* top = nullptr;
  int topOrder = 0;
  for (const auto& owned : spot->children()) {
    engine::GameObject* child = owned.get();
    auto* chip = child->GetComponent<Chip>();
    if (!chip || chip->check || !child->activeInHierarchy()) continue;
    if (!top || chip->SortingOrder() > topOrder) {
      top = child;
      topOrder = chip->SortingOrder();
    }
  }
  return top;
}

bool ChipKeys::Tap(engine::GameObject* chip) {
  engine::Camera* camera = world().mainCamera();
  if (!chip || !chip->activeInHierarchy() || !camera) return false;
  const engine::Vec3 at = chip->position();
  engine::BoxCollider2D* hit = world().physics().OverlapPoint({at.x, at.y});
  if (!hit || hit->gameObject() != chip) return false;
  const engine::Vec3 screen = camera->WorldToScreenPoint(at);
  if (world().events().RaycastUi({screen.x, screen.y})) return false;
  // Down now, up in the next frame: the input turns the pair into a tap.
  world().input.PointerDown(0, {screen.x, screen.y});
  world().input.PointerUp(0, {screen.x, screen.y});
  return true;
}

void ChipKeys::Update() {
  engine::Input& input = world().input;
  if (!input.idle()) return;  // a finger is down, or a tap is on its way
  if (input.GetKey(engine::Key::Shift) || input.GetKey(engine::Key::Alt)) return;
  const engine::Key digits[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                engine::Key::Digit4};
  for (std::size_t i = 0; i < rack.size() && i < 4; ++i)
    if (input.GetKeyDown(digits[i]) && Tap(rack[i].get())) return;
  if (input.GetKeyDown(engine::Key::Backspace) && Tap(TopChipOf(mainSpot.get()))) return;
  if (const auto& click = input.secondaryClick(); click && world().mainCamera()) {
    const engine::Vec3 p = world().mainCamera()->ScreenToWorldPoint({click->x, click->y, 0});
    if (mainArea && mainArea->OverlapPoint({p.x, p.y}))
      Tap(TopChipOf(mainSpot.get()));
    else if (sideArea && sideArea->OverlapPoint({p.x, p.y}))
      Tap(TopChipOf(sideSpot.get()));
  }
}

void ChipKeys::OnCloned(const engine::CloneMap& map) {
  for (auto& r : rack) map.Remap(r);
  map.Remap(mainSpot);
  map.Remap(sideSpot);
  map.Remap(mainArea);
  map.Remap(sideArea);
}

}  // namespace game
