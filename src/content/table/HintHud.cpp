// The strategy hint's button and plate, over the felt just above the action
// buttons: the button on the right, the plate with the hint beside it. For
// the insurance question, whose panel covers that place, they move up over
// the bet spot.
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/table/TableParts.h"
#include "game/table/StrategyHint.h"

namespace content::table {

void BuildStrategyHint(engine::World& world, game::GamePlayController& gpc) {
  engine::GameObject* canvas = gpc.canvas.get();
  if (!canvas) return;
  auto* owner = kit::UiObject(world, "StrategyHint", canvas, {0, 0}, {0, 0});
  auto* hint = owner->AddComponent<game::StrategyHint>();
  hint->table = engine::Ref<game::GamePlayController>(&gpc);

  auto* button = kit::PlateButton(world, "hintButton", owner, {428, -232}, {200, 80}, kit::kPlatePath);
  kit::Caption(world, "hint", button->gameObject(), {0, 2}, {170, 56}, 30, kit::kGold);
  button->AddListener(kit::Calls(*hint, &game::StrategyHint::ShowHint));
  button->gameObject()->SetActive(false);
  hint->hintButton = button;

  auto* panel =
      kit::Picture(world, "hintPanel", owner, {-110, -222}, {820, 156}, kit::kPlatePath)->gameObject();
  auto* text = kit::ValueText(world, "hintText", panel, {0, 0}, {780, 136}, 34);
  text->bold = false;
  text->bestFit = true;
  text->maxSize = 34;
  text->minSize = 18;
  hint->hintText = text;
  panel->SetActive(false);
  hint->panel = engine::Ref<engine::GameObject>(panel);
  hint->buttonAtPlay = button->gameObject()->localPosition;
  hint->panelAtPlay = panel->localPosition;
  hint->buttonAtInsurance = {428, 110, hint->buttonAtPlay.z};
  hint->panelAtInsurance = {-110, -30, hint->panelAtPlay.z};
}

}  // namespace content::table
