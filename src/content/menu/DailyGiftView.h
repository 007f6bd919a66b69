// The daily gift's pieces of the main menu, built for the menu's scene: the
// wheel button with its countdown and the watch-and-earn button (both on the
// main panel), and the wheel popup over the whole screen - the wheel on its
// rigid body with the eight prize labels, its pointer, the turning shine,
// the stop button and the win panel with its collect and double-by-video
// buttons. The DailyGift and Rotate components get every reference they need.
//
//   auto pieces = menu::BuildDailyGift(world, {.mainPanel = panel, .popupParent = canvas,
//                                             .wheelButtonAt = {-300, -200}, .watchAt = {260, -200},
//                                             .ads = adRewardController});
//   // the menu's controller hands its three video purposes on to pieces.gift
#pragma once

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/World.h"
#include "game/menu/DailyGift.h"
#include "game/services/AdRewardController.h"

namespace content::menu {

struct DailyGiftLayout {
  engine::GameObject* mainPanel = nullptr;    // the menu's main panel (DailyGift.canvas)
  engine::GameObject* popupParent = nullptr;  // where the wheel popup goes (a full-screen canvas)
  engine::Vec2 wheelButtonAt;                 // on the main panel
  engine::Vec2 watchAt;                       // on the main panel
  // The scene's video requests; the double and watch-and-earn buttons go through it.
  game::AdRewardController* ads = nullptr;
};

struct DailyGiftPieces {
  game::DailyGift* gift = nullptr;  // on the main panel
  game::Rotate* rotate = nullptr;
  engine::GameObject* wheelButton = nullptr;
  engine::GameObject* watchAndEarn = nullptr;
  engine::Text* reklamChipText = nullptr;    // the bonus's amount on the watch-and-earn button
  engine::GameObject* wheelPopup = nullptr;  // plays the wheel's states; its "Root" is the popup
  engine::Button* stopButton = nullptr;
  engine::Button* collectButton = nullptr;
  engine::Button* doubleButton = nullptr;
};

DailyGiftPieces BuildDailyGift(engine::World& world, const DailyGiftLayout& layout);

// The main panel's states for the bonus: "ReklamIdleActive" (the chips fly
// from the watch-and-earn button; the credit is its "AddChipReklam" event).
// `watchButton` is the button's path from the main panel. The menu adds
// these to the main panel's own controller.
void AddDailyGiftPanelStates(engine::AnimatorController& controller, const std::string& watchButton);

// Where the watch-and-earn button is found from the main panel.
inline constexpr const char* kWatchAndEarnName = "RewAdButton";

}  // namespace content::menu
