/*
 * Fills an existing panel object with a strip of selectable avatars above a column of labelled
 * figures, and hooks both up to one controller. The controller is added to the panel first,
 * because the later steps write into it: each avatar item goes into its slider slots and each
 * figure's text into the matching reference. The texts built here hold only a placeholder, so the
 * figures themselves have to be written through those references.
 */
#include "content/menu/StatsPanel.h"

#include <string>

#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/menu/PanelParts.h"
#include "game/profile/ProfileChoices.h"
#include "game/profile/UltimateController.h"
#include "game/resources/ResourcePaths.h"

namespace content::menu {
namespace {

using engine::GameObject;
using Type = game::ui::HorizontalScrollSnap::ScrollTypeEnum;

// Goes to both the strip and its picker, which must agree on the spacing.
constexpr float kAvatarDistance = 250;

// An avatar item: its gold ring, the portrait, and the shade over it (child 2).
GameObject* AvatarItem(engine::World& world, GameObject* content, std::string_view id) {
  auto* item = kit::UiObject(world, "Avatar_" + std::string(id), content, {0, 0}, {300, 300});
  kit::Picture(world, "Ring", item, {0, 0}, {300, 300}, kStatsAvatarRingPath);
  kit::Picture(world, "Portrait", item, {0, 0}, {256, 256}, game::AvatarSpritePath(id));
  // A picture added ahead of this one would move the shade off index 2.
  kit::Picture(world, "Shade", item, {0, 0}, {300, 300}, kAvatarShadePath, {1, 1, 1, 0.698f});
  return item;
}

}  // namespace

game::StatsController* BuildStatsPanel(engine::World& world, GameObject* panel, GameObject* mainPanel,
                                       engine::Button* back) {
  RegisterPanelArt(world.resources);
  auto* stats = panel->AddComponent<game::StatsController>();
  stats->canvas = mainPanel;
  stats->canvasStats = panel;

  kit::Caption(world, "chooseAvatar", panel, {0, 600}, {820, 70}, 50, kit::kGold);
  auto strip = MakeFocusStrip(world, "AvatarStrip", panel, {0, 400}, {930, 300}, int(game::kAvatarIds.size()),
                              kAvatarDistance);
  // Slot i holds the item of kAvatarIds[i], so both follow one order.
  for (std::size_t i = 0; i < game::kAvatarIds.size(); ++i)
    stats->slidersProfiles[i] = AvatarItem(world, strip.content, game::kAvatarIds[i]);
  // An avatar that is none of the twelve opens the strip on the first.
  const auto* profile = game::UltimateController::Instance();
  // game::AvatarItem looks up an id's index; it is not the AvatarItem above, which builds the
  // object.
  StartPicker(strip, Type::Profile, kAvatarDistance,
              game::AvatarItem(profile ? profile->character : "").value_or(0));

  // Pairs each caption key with the address of the controller reference that the loop fills.
  const struct {
    const char* key;
    game::StatsController::TextRef* value;
  } rows[] = {
      {"playTime", &stats->time},  {"handsWon", &stats->win},    {"handsLost", &stats->lose},
      {"pushes", &stats->push},    {"blackjacks", &stats->bj},   {"busts", &stats->bust},
      {"highestBet", &stats->bet}, {"highestWin", &stats->gain},
  };
  // Rows step by 104 with plates 92 high, leaving 12 between them; the eighth is centred at 170 -
  // 7 * 104 = -558 and ends at -604, above the board's bottom edge at -750.
  float y = 170;
  for (const auto& row : rows) {
    auto* plate =
        kit::Picture(world, std::string(row.key) + "Row", panel, {0, y}, {860, 92}, kit::kPlatePath);
    auto* label =
        kit::Caption(world, row.key, plate->gameObject(), {-150, 0}, {500, 70}, 40, kit::kQuietGrey);
    label->alignment = engine::TextAnchor::MiddleLeft;
    // This box spans 50 to 400 and the label's -400 to 100, so they share 50 pixels; opposite
    // alignment keeps short texts apart.
    auto* value = kit::ValueText(world, row.key + std::string("Value"), plate->gameObject(), {225, 0},
                                 {350, 70}, 44, "-", kit::kGold);
    value->alignment = engine::TextAnchor::MiddleRight;
    // A long figure may shrink from 44 to as little as 22 to fit its box.
    value->bestFit = true;
    value->minSize = 22;
    *row.value = value;
    y -= 104;
  }
  if (back) back->AddListener(kit::Calls(*stats, &game::StatsController::MainMenu));
  return stats;
}

}  // namespace content::menu
