// The menu's panels and prompts: statistics and settings, the rate prompt
// and the exit prompt with the back key.
#include <string>

#include "engine/Log.h"
#include "game/menu/MenuController.h"
#include "game/profile/UltimateController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/SceneOps.h"
#include "platform/StoreAddress.h"

namespace game {

void MenuController::OpenStats() {
  SetShown(canvas.get(), false);
  SetShown(canvasStat.get(), true);
}

void MenuController::OpenSettings() {
  SetShown(canvas.get(), false);
  SetShown(canvasSettings.get(), true);
}

// A missing address, one that is not http or https, or a page that fails to open is just logged.
// Control then reaches the common end, so the prompt still closes and the answer is reported as
// Yes.
void MenuController::RateUsYes() {
  auto& profile = *UltimateController::Instance();
  if (storeAddress.empty())
    engine::LogError("menu: no store address is set; the store page cannot be opened");
  else if (!platform::IsWebAddress(storeAddress))
    engine::LogError("menu: the store address \"" + storeAddress +
                     "\" is not an http or https address; not opened");
  else if (!world().app.OpenURL(storeAddress))
    engine::LogInfo("menu: the store page did not open");
  SetShown(rateUsePopUp.get(), false);
  profile.rateUs = false;
  if (auto* analytics = Analytics(world())) ReportRateAnswer(*analytics, RateAnswer::Yes);
}

void MenuController::RateUsNo() {
  SetShown(rateUsePopUp.get(), false);
  UltimateController::Instance()->rateUs = false;
  if (auto* analytics = Analytics(world())) ReportRateAnswer(*analytics, RateAnswer::No);
}

// Unlike Yes and No, this leaves profile.rateUs as it was.
void MenuController::RateUsLater() {
  SetShown(rateUsePopUp.get(), false);
  if (auto* analytics = Analytics(world())) ReportRateAnswer(*analytics, RateAnswer::Later);
}

void MenuController::BackKey() {
  // exitFlag stands for the exit prompt being in. A first press brings it in, provided the main
  // panel is active; the next sends it away without looking at the panel. With the panel hidden
  // and the flag down, a press does nothing.
  if (!exitFlag && canvas && canvas->activeInHierarchy()) {
    PlayState(exitPopUp.get(), "ExitCome");
    exitFlag = true;
  } else if (exitFlag) {
    PlayState(exitPopUp.get(), "ExitGo");
    exitFlag = false;
  }
}

void MenuController::ExitYes() {
  auto* profile = UltimateController::Instance();
  // The save comes before Quit; without a profile the game still quits.
  if (profile) profile->Save();
  engine::LogInfo("menu: exit");
  world().app.Quit();
}

void MenuController::ExitNo() {
  PlayState(exitPopUp.get(), "ExitGo");
  // Cleared so that the next back key brings the prompt in instead of playing ExitGo again.
  exitFlag = false;
}

}  // namespace game
