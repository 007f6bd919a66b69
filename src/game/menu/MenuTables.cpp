// The themed tables' strip on the menu: opening it on the table last played,
// its effect and choice, and the hand-over of the chosen table's stakes.
#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "game/localization/LocalizationManager.h"
#include "game/menu/MenuController.h"
#include "game/menu/rules/StripEffect.h"
#include "game/menu/rules/ThemedTables.h"
#include "game/profile/UltimateController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/SceneOps.h"

namespace game {
namespace {

constexpr StripScales kTableScales{1.55f, 1.15f};
// Closed, every table waits darkened at its small size for the next opening.
constexpr float kDarkAlpha = 0.698f;

engine::Button* ButtonOf(engine::GameObject* item) {
  return item ? item->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void MenuController::OpenTables() {
  auto& profile = *UltimateController::Instance();
  tables = true;
  if (engine::GameObject* content = scrollViewTables.get()) {
    std::int32_t table = profile.lastTablePlayed;
    if (!OpeningPositionOf(table)) {
      // A damaged profile's number: the strip still opens on a table, the
      // nearest one, as the strip's paging control places it.
      const std::int32_t nearest = std::clamp(table, 1, kTables);
      engine::LogError("menu: lastTablePlayed " + std::to_string(table) +
                       " is no table; the tables open on table " + std::to_string(nearest));
      table = nearest;
    }
    content->localPosition.x = *OpeningPositionOf(table);
  }
  for (auto& light : ballsTables) SetShown(light.get(), false);
  PlayState(canvas.get(), "Tables");
}

void MenuController::QuitTables() {
  tables = false;
  PlayState(canvas.get(), "TablesReverse");
  for (auto& item : slidersTables) {
    if (!item) continue;
    item->localScale = {kTableScales.small, kTableScales.small, 1.0f};
    if (auto* overlay = OverlayOf(item.get(), kTableOverlayChild)) overlay->color.a = kDarkAlpha;
  }
}

void MenuController::TablesStrip() {
  if (!scrollViewTables) return;
  const float bounds[] = {boundary1Tables, boundary2Tables, boundary3Tables,
                          boundary4Tables, boundary5Tables, boundary6Tables};
  auto step = StripEffectAt(scrollViewTables->localPosition.x, bounds, kTableScales);
  if (!step) return;
  auto apply = [&](int i, float scale, float alpha) {
    engine::GameObject* item = slidersTables[std::size_t(i)].get();
    if (!item) return;
    item->localScale = {scale, scale, 1.0f};
    if (auto* overlay = OverlayOf(item, kTableOverlayChild)) overlay->color.a = alpha;
  };
  apply(step->leaving, step->leavingScale, step->leavingAlpha);
  apply(step->arriving, step->arrivingScale, step->arrivingAlpha);
}

void MenuController::TablesChoice() {
  const double chips = UltimateController::Instance()->chips;
  for (int i = 0; i < kTables; ++i) {
    engine::GameObject* item = slidersTables[std::size_t(i)].get();
    auto* overlay = OverlayOf(item, kTableOverlayChild);
    engine::Button* own = ButtonOf(item);
    if (overlay && IsCentred(overlay->color.a)) {
      const bool affordable = CanSitAt(chips, kThemedTables[std::size_t(i)]);
      SetCaption(affordable ? "chooseBet" : "notEnoughChipsTable");
      if (playButton) playButton->interactable = affordable;
      if (own) own->interactable = affordable;
      SetShown(ballsTables[std::size_t(i)].get(), true);
    } else {
      SetShown(ballsTables[std::size_t(i)].get(), false);
      if (own) own->interactable = false;
    }
  }
}

void MenuController::PlayButtonTables() {
  for (int i = 0; i < kTables; ++i) {
    engine::Button* own = ButtonOf(slidersTables[std::size_t(i)].get());
    if (own && own->interactable) {
      StartGameTable(kThemedTables[std::size_t(i)].theme);
      return;
    }
  }
}

void MenuController::StartGameTable(std::int32_t theme) {
  if (leaving_) return;
  auto& profile = *UltimateController::Instance();
  profile.isTableGame = true;
  if (const ThemedTable* table = TableOfTheme(theme)) {
    profile.lastTablePlayed = table->tableNumber;
    profile.tableBet1 = table->bets[0];
    profile.tableBet2 = table->bets[1];
    profile.tableBet3 = table->bets[2];
    profile.tableBet4 = table->bets[3];
    if (auto* analytics = Analytics(world())) ReportTableStarted(*analytics, table->tableNumber);
    profile.currentBg = theme;
  } else {
    // No table plays there: the stakes of the previous choice stay, and so does
    // the background, which the save keeps and must stay a real one.
    engine::LogError("menu: theme " + std::to_string(theme) +
                     " is no table's; the table keeps the previous stakes and background");
  }
  GoToTable();
}

}  // namespace game
