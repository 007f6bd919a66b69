// Animation states of the table's interface: the outcome banners and popups
// on the animated root, the deal button, the bet plate, the shuffle banner,
// the bust banner and the out-of-chips popup.
#pragma once

#include <memory>

#include "engine/Animator.h"

namespace content::table {

// Children of the animated root that its states show and hide.
inline constexpr const char* kBannerBlackJack = "Banners/BlackJack";
inline constexpr const char* kBannerWin = "Banners/Win";
inline constexpr const char* kBannerLose = "Banners/Lose";
inline constexpr const char* kBannerPush = "Banners/Push";
inline constexpr const char* kLevelUpPopUp = "LevelUpPopUp";
inline constexpr float kBannerSeconds = 1.6f;

std::shared_ptr<engine::AnimatorController> MakeCanvasController();
std::shared_ptr<engine::AnimatorController> MakeDealButtonController();
std::shared_ptr<engine::AnimatorController> MakeBetPlateController();
std::shared_ptr<engine::AnimatorController> MakeShuffleController();
std::shared_ptr<engine::AnimatorController> MakeBustController();
// For popups whose child "Root" holds everything they show.
std::shared_ptr<engine::AnimatorController> MakePopUpController();

}  // namespace content::table
