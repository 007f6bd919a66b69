// Animation states of the table's interface: the outcome banners and popups
// on the animated root, the deal button, the bet plate, the shuffle banner,
// and the bust banner.
#pragma once

#include <memory>

#include "engine/Animator.h"
#include "engine/Math.h"

namespace content::table {

// Children of the animated root that its states show and hide.
inline constexpr const char* kBannerBlackJack = "Banners/BlackJack";
inline constexpr const char* kBannerWin = "Banners/Win";
inline constexpr const char* kBannerLose = "Banners/Lose";
inline constexpr const char* kBannerPush = "Banners/Push";
inline constexpr const char* kLevelUpPopUp = "LevelUpPopUp";
inline constexpr const char* kInsurancePanel = "InsurancePanel";
// The win banner's second title, shown instead of its own for the side bet.
inline constexpr const char* kBannerSideTitle = "SideTitle";
inline constexpr float kBannerSeconds = 1.6f;

// Canvas state that closes the insurance question; its answer buttons play it.
inline constexpr const char* kInsuranceGo = "InsuranceGo";

// Canvas places (reference pixels from the centre, y up). The outcome banner
// sits over the lower half of the player's cards, the win amount on its own
// line under the ribbon, the bust banner under that: they show together.
inline constexpr engine::Vec2 kBannerAt{0, 60};
inline constexpr float kWinAmountY = -145;  // in the banner
inline constexpr float kBustBannerY = -220;  // clear of the action buttons too
inline constexpr float kInsurancePanelY = -380;
// The bet plate: under the bet spot while bets are open, aside at the lower
// left while the hand is played (clear of the banners and the note under them).
inline constexpr engine::Vec2 kBetPlateAt{0, -190};
inline constexpr engine::Vec2 kBetPlateInHand{-360, -108};
inline constexpr float kBetPlateInHandScale = 0.9f;

std::shared_ptr<engine::AnimatorController> MakeCanvasController();
std::shared_ptr<engine::AnimatorController> MakeDealButtonController();
std::shared_ptr<engine::AnimatorController> MakeBetPlateController();
std::shared_ptr<engine::AnimatorController> MakeShuffleController();
std::shared_ptr<engine::AnimatorController> MakeBustController();
// The out-of-chips popup plays kit::MakePopUpController's states.

}  // namespace content::table
