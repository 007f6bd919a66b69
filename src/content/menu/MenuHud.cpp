// The main panel around the strips: the top bar, the title, the tables'
// play and back buttons, and the bonus tiles.
#include <string>

#include "content/art/PlateArt.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/Texts.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuParts.h"
#include "game/menu/rules/ThemedTables.h"
#include "game/resources/ResourcePaths.h"

namespace content::menu {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;
using game::MenuController;

}  // namespace

void BuildTopBar(World& world, GameObject* canvas, MenuController& menu) {
  kit::Picture(world, "TopBar", canvas, {0, kTopBarY}, {1080, 230}, kTopBarPath);

  // The avatar opens the statistics.
  auto* avatar = kit::UiObject(world, "AvatarButton", canvas, kAvatarAt, {160, 160});
  avatar->AddComponent<engine::UiImage>(engine::Sprite{}, engine::Color{0, 0, 0, 0});
  avatar->AddComponent<engine::Button>()->AddListener(kit::Calls(menu, &MenuController::OpenStats));
  auto* picture = kit::Picture(world, "character", avatar, {0, 0}, {136, 136}, game::AvatarSpritePath("b1"));
  picture->preserveAspect = true;
  menu.character = picture;
  kit::Picture(world, "Ring", avatar, {0, 0}, {168, 168}, kAvatarRingPath);

  auto* badge =
      kit::Picture(world, "LevelBadge", canvas, kLevelBadgeAt, {92, 92}, kLevelBadgePath)->gameObject();
  auto* level = kit::ValueText(world, "levelText", badge, {0, 2}, {60, 46}, 34, "1");
  level->bestFit = true;
  level->minSize = 16;
  menu.levelText = level;

  auto balance = kit::MakeValuePlate(world, canvas,
                                     {.name = "Balance",
                                      .plate = {kBalanceAt, kBalanceSize},
                                      .valueName = "chipText",
                                      .value = {{34, 0}, {360, 80}},
                                      .fontSize = 52,
                                      .color = kit::kGold});
  kit::Picture(world, "ChipIcon", balance.plate, {-190, 0}, {78, 78}, game::ChipSpritePath(1000));
  balance.value->bestFit = true;
  balance.value->minSize = 22;
  menu.chipText = balance.value;

  auto* gear = kit::PlateButton(world, "SettingsButton", canvas, kGearAt, {112, 112}, kGearButtonPath);
  gear->AddListener(kit::Calls(menu, &MenuController::OpenSettings));

  // The game's name over the pages; the tables' own title over the tables.
  auto* title =
      kit::UiLabel(world, "Title", canvas, {0, kTitleY}, {1000, 150}, "BLACKJACK", 116, kit::kGold, true);
  title->font = kit::kTitleFont;
  title->outline = true;
  auto* tablesTitle = kit::TitleCaption(world, "themedTables", canvas, {0, kTitleY}, {1000, 130}, 96);
  tablesTitle->gameObject()->name = "TablesTitle";
  tablesTitle->gameObject()->SetActive(false);
}

void BuildMenuTables(World& world, GameObject* canvas, MenuController& menu) {
  TablesStrip strip = BuildTablesStrip(world, canvas, MenuController::kTableOverlayChild);
  // Until the player opens them the tables wait off the screen, already laid
  // out by their paging control.
  strip.group->localPosition.x = kTablesParkedX;
  menu.scrollViewTables = strip.content;
  for (int i = 0; i < MenuController::kTables; ++i) {
    menu.slidersTables[std::size_t(i)] = strip.items[std::size_t(i)];
    menu.ballsTables[std::size_t(i)] = strip.lights[std::size_t(i)];
    // Tapping the centred table plays it, as the play button does.
    const std::int32_t theme = game::kThemedTables[std::size_t(i)].theme;
    engine::Ref<MenuController> ref(&menu);
    strip.items[std::size_t(i)]->GetComponent<engine::Button>()->AddListener([ref, theme] {
      if (auto* m = ref.get()) m->StartGameTable(theme);
    });
  }

  auto* buttons = kit::UiObject(world, "TablesButtons", canvas, {0, kBottomY}, {1080, 260});
  auto* play = kit::PlateButton(world, "playButton", buttons, {40, 0}, kPlaySize,
                                art::ButtonPlatePath(art::ButtonPlate::Deal));
  kit::Caption(world, "play", play->gameObject(), {0, 4}, {440, 110}, 68);
  play->AddListener(kit::Calls(menu, &MenuController::PlayButtonTables));
  menu.playButton = play;
  auto* back = kit::PlateButton(world, "BackButton", buttons, {kBackAt.x, 0}, {124, 124}, kBackButtonPath);
  back->AddListener(kit::Calls(menu, &MenuController::QuitTables));
  buttons->SetActive(false);
}

void BuildBonusRow(World& world, GameObject* canvas, MenuController& menu) {
  // The row the tables' buttons swap with; the wheel and watch-and-earn
  // buttons of the daily gift stand where its tiles are (kTileX either side).
  kit::UiObject(world, "MenuButtons", canvas, {0, kBottomY}, {1080, 260});

  // The bonus beside the balance, flashed when a doubled level-up bonus has been credited.
  auto* indicator =
      kit::Picture(world, "ChipIndicator", canvas, {kBalanceAt.x, 700}, {320, 84}, kit::kPlatePath)
          ->gameObject();
  auto* amount =
      kit::ValueText(world, "RewAdAmountText", indicator, {0, 0}, {280, 70}, 44, "", kit::kWinGreen);
  amount->bestFit = true;
  amount->minSize = 20;
  amount->richText = true;
  amount->inlineSprites = {world.resources.LoadSprite(kChipIconPath)};
  menu.RewAdAmountText = amount;
  indicator->SetActive(false);
}

}  // namespace content::menu
