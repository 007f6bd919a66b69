// The table's keys: Space or Enter deals, H hit, S stand, D double, P split,
// R surrender, Y and N answer the insurance question (and the coach's); 1 to 4 put the rack's
// chips on the main bet, Backspace (or a right click on a spot) takes the top
// chip back; Shift+H asks for the strategy hint. Escape belongs to the back-key stack. Each button shows its
// key in a small cap at its upper right corner, unless the player hid the hints.
#include <string>
#include <tuple>

#include "content/kit/Look.h"
#include "content/kit/Widgets.h"
#include "content/table/TableParts.h"
#include "game/betting/ChipKeys.h"
#include "game/table/StrategyCoach.h"
#include "game/table/StrategyHint.h"
#include "game/widgets/KeyButtons.h"
#include "game/widgets/KeyHint.h"

namespace content::table {
namespace {

constexpr float kHintHeight = 34;
constexpr float kHintFont = 22;

// The cap sits on the button's corner, half over its edge, so it never covers the caption.
void AddKeyHint(engine::World& world, engine::Button* button, const std::string& key, float width) {
  engine::GameObject* owner = button->gameObject();
  auto* rect = owner->GetComponent<engine::RectTransform>();
  const engine::Vec2 size = rect ? rect->size : engine::Vec2{200, 90};
  const engine::Vec2 at{size.x * 0.5f - width * 0.5f - 8, size.y * 0.5f};
  auto* cap = kit::Picture(world, "KeyHint", owner, at, {width, kHintHeight}, kit::kPillPath,
                           {0.05f, 0.05f, 0.05f, 0.9f});
  auto* hint = cap->gameObject()->AddComponent<game::KeyHint>();
  hint->button = button;
  hint->buttonPlate = owner->GetComponent<engine::UiImage>();
  hint->cap = cap;
  hint->label = kit::Caption(world, key, cap->gameObject(), {0, 1}, {width - 8, kHintHeight - 6}, kHintFont,
                             kit::kGold);
}

}  // namespace

void BindTableKeys(engine::World& world, game::GamePlayController& gpc) {
  using engine::Key;
  auto* owner = world.CreateObject("TableKeys");
  auto* keys = owner->AddComponent<game::KeyButtons>();
  struct Binding {
    Key key;
    engine::Ref<engine::Button> button;
    const char* hint;  // the hint's text key; null where another key already shows it
    float hintWidth;
  };
  // clang-format off
  const Binding bindings[] = {
      {Key::Space, gpc.dealButton, "keyHintSpace", 104},      {Key::Enter, gpc.dealButton, nullptr, 0},
      {Key::H, gpc.hitButton, "keyHintHit", 40},              {Key::S, gpc.standButton, "keyHintStand", 40},
      {Key::D, gpc.doubleButton, "keyHintDouble", 40},        {Key::P, gpc.splitButton, "keyHintSplit", 40},
      {Key::R, gpc.surrenderButton, "keyHintSurrender", 40},  {Key::Y, gpc.insuranceYesButton, "keyHintYes", 40},
      {Key::N, gpc.insuranceNoButton, "keyHintNo", 40},
  };
  // clang-format on
  for (const Binding& b : bindings) {
    if (!b.button) continue;
    keys->Bind(b.key, b.button.get());
    if (b.hint && world.app.keyHints) AddKeyHint(world, b.button.get(), b.hint, b.hintWidth);
  }
  // Shift+H asks for the strategy hint, as its button does.
  if (auto* hint = world.FindObjectOfType<game::StrategyHint>(); hint && hint->hintButton) {
    keys->Bind(Key::H, hint->hintButton.get(), Key::Shift);
    if (world.app.keyHints) AddKeyHint(world, hint->hintButton.get(), "keyHintHint", 56);
  }
  // Y and N answer the coach's question as its buttons do (their insurance
  // buttons lie under it then, and take no key).
  if (auto* coach = world.FindObjectOfType<game::StrategyCoach>(); coach && coach->question) {
    for (auto [key, path, hint] : {std::tuple{Key::Y, "Root/Panel/PlayButton", "keyHintYes"},
                                   std::tuple{Key::N, "Root/Panel/TakeBackButton", "keyHintNo"}}) {
      engine::GameObject* o = coach->question->Find(path);
      auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
      if (!button) continue;
      keys->Bind(key, button);
      if (world.app.keyHints) AddKeyHint(world, button, hint, 40);
    }
  }

  auto* chips = owner->AddComponent<game::ChipKeys>();
  for (std::size_t i = 0; i < 4 && i < gpc.chips.size(); ++i) chips->rack.push_back(gpc.chips[i]);
  chips->mainSpot = gpc.parentChip;
  chips->sideSpot = gpc.parentChipSideBet;
  if (gpc.chips.size() > 4 && gpc.chips[4])
    chips->mainArea = gpc.chips[4]->GetComponent<engine::BoxCollider2D>();
  chips->sideArea = gpc.sideBetCollider;
  chips->table = &gpc;
  chips->deal = gpc.dealButton;
}

}  // namespace content::table
