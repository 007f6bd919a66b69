/*
 * Polls the strip in two passes per update. The first enables buttons and lights from the
 * overlays' present alpha; the second derives new scales and alphas from the strip's position. The
 * buttons therefore follow the alphas left by the previous update. Going back is a delayed call,
 * from MainMenu to LoadMenu.
 */
#include "game/menu/TablesController.h"

#include "engine/World.h"
#include "game/menu/MenuController.h"
#include "game/menu/rules/StripEffect.h"
#include "game/scenes/SceneIndex.h"
#include "game/table/SceneOps.h"

namespace game {

TablesController::TablesController() { Expose("LoadMenu", &TablesController::LoadMenu); }

void TablesController::Update() {
  for (int i = 0; i < kTables; ++i) {
    engine::GameObject* item = slidersTables[std::size_t(i)].get();
    auto* overlay = MenuController::OverlayOf(item, kOverlayChild);
    // A table without an overlay counts as not centred, so its button is disabled and its light is
    // off.
    const bool centred = overlay && IsCentred(overlay->color.a);
    if (auto* button = item ? item->GetComponent<engine::Button>() : nullptr) button->interactable = centred;
    SetShown(ballsTables[std::size_t(i)].get(), centred);
  }
  if (!scrollViewTables) return;
  const float bounds[] = {boundary1Tables, boundary2Tables, boundary3Tables,
                          boundary4Tables, boundary5Tables, boundary6Tables};
  auto step = StripEffectAt(scrollViewTables->localPosition.x, bounds, {1.55f, 1.15f});
  // With no step for this position, the tables keep their last scale and alpha.
  if (!step) return;
  auto apply = [&](int i, float scale, float alpha) {
    engine::GameObject* item = slidersTables[std::size_t(i)].get();
    if (!item) return;
    item->localScale = {scale, scale, 1.0f};
    if (auto* overlay = MenuController::OverlayOf(item, kOverlayChild)) overlay->color.a = alpha;
  };
  apply(step->leaving, step->leavingScale, step->leavingAlpha);
  apply(step->arriving, step->arrivingScale, step->arrivingAlpha);
}

// Invoke finds LoadMenu by the name exposed in the constructor, so the two strings must stay
// equal.
void TablesController::MainMenu() { Invoke("LoadMenu", 0.1f); }

void TablesController::LoadMenu() { world().LoadScene(kMenuScene); }

void TablesController::OnCloned(const engine::CloneMap& map) {
  for (auto& r : slidersTables) map.Remap(r);
  for (auto& r : ballsTables) map.Remap(r);
  map.Remap(scrollViewTables);
}

}  // namespace game
