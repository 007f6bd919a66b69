// The table's keys: Space or Enter deals, H hit, S stand, D double, P split,
// R surrender, Y and N answer the insurance question; 1 to 4 put the rack's
// chips on the main bet, Backspace (or a right click on a spot) takes the top
// chip back. Escape belongs to the back-key stack.
#include "content/table/TableParts.h"
#include "game/betting/ChipKeys.h"
#include "game/widgets/KeyButtons.h"

namespace content::table {

void BindTableKeys(engine::World& world, game::GamePlayController& gpc) {
  using engine::Key;
  auto* owner = world.CreateObject("TableKeys");
  auto* keys = owner->AddComponent<game::KeyButtons>();
  const std::pair<Key, engine::Ref<engine::Button>> bindings[] = {
      {Key::Space, gpc.dealButton},  {Key::Enter, gpc.dealButton},     {Key::H, gpc.hitButton},
      {Key::S, gpc.standButton},     {Key::D, gpc.doubleButton},       {Key::P, gpc.splitButton},
      {Key::R, gpc.surrenderButton}, {Key::Y, gpc.insuranceYesButton}, {Key::N, gpc.insuranceNoButton},
  };
  for (const auto& [key, button] : bindings) keys->Bind(key, button.get());

  auto* chips = owner->AddComponent<game::ChipKeys>();
  for (std::size_t i = 0; i < 4 && i < gpc.chips.size(); ++i) chips->rack.push_back(gpc.chips[i]);
  chips->mainSpot = gpc.parentChip;
  chips->sideSpot = gpc.parentChipSideBet;
  if (gpc.chips.size() > 4 && gpc.chips[4])
    chips->mainArea = gpc.chips[4]->GetComponent<engine::BoxCollider2D>();
  chips->sideArea = gpc.sideBetCollider;
}

}  // namespace content::table
