// The pieces the main menu is built from; each fills in the controller's
// fields for what it creates.
#pragma once

#include <array>

#include "content/menu/DailyGiftView.h"
#include "engine/World.h"
#include "game/menu/MenuController.h"
#include "game/services/AdRewardController.h"

namespace content::menu {

// A strip of the six themed tables under `parent`: the scaled view with its
// paging control, the content and the tables (overlays at child
// `overlayChild`), and a light under each table.
struct TablesStrip {
  engine::GameObject* group;  // holds the view and the lights
  engine::GameObject* content;
  std::array<engine::GameObject*, game::MenuController::kTables> items;
  std::array<engine::GameObject*, game::MenuController::kTables> lights;
};
TablesStrip BuildTablesStrip(engine::World& world, engine::GameObject* parent, int overlayChild);

// The avatar, the level badge, the balance and the settings button.
void BuildTopBar(engine::World& world, engine::GameObject* canvas, game::MenuController& menu);
// The three pages on their strip, with their lights, and the caption line.
void BuildMenuPages(engine::World& world, engine::GameObject* canvas, game::MenuController& menu);
// The themed tables with their play and back buttons.
void BuildMenuTables(engine::World& world, engine::GameObject* canvas, game::MenuController& menu);
// The wheel's and the watch-and-earn bonus's tiles, and the indicator of a credited bonus.
void BuildBonusRow(engine::World& world, engine::GameObject* canvas, game::MenuController& menu);
// The popups of the main panel: the rate prompt and the level-up popup.
void BuildMenuPopups(engine::World& world, engine::GameObject* canvas, game::MenuController& menu);
// The statistics and settings panels and the exit prompt, over the main
// panel, and the back key of the screen.
void BuildPanelsAndExit(engine::World& world, engine::GameObject* root, game::MenuController& menu);

// Left, Right and Enter on the strips, over what the builders above made.
// The scene's video requests with the menu registered, and the daily gift's
// pieces: its buttons on the main panel `canvas`, its wheel popup on `root`.
game::AdRewardController* BuildMenuVideos(engine::World& world, engine::GameObject* root,
                                          engine::GameObject* canvas, game::MenuController& menu,
                                          DailyGiftPieces& pieces);
// The level-up popup's double button asks for its video (offered while one is loaded).
void BindLevelUpVideo(engine::GameObject* canvas, game::AdRewardController& ads);
// The back key closes the wheel popup as its collect button does.
void BindWheelBackKey(engine::GameObject* root, const DailyGiftPieces& pieces);

void BindMenuKeys(engine::World& world, game::MenuController& menu);

}  // namespace content::menu
