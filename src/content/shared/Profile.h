// The objects every scene carries for the run: the player profile (live in
// the first scene, a discarded copy in later ones, so any scene can also be
// started on its own), the rewarded-video controller and the life-cycle trace.
#pragma once

#include "engine/World.h"

namespace content {

inline constexpr double kStartingChips = 1000;

// The profile object with its music player and reminder delivery.
engine::GameObject* AddProfile(engine::World& world);
// The rewarded-video controller (RewardedVideo.h), ClosingSignal, and
// TimeScript where the scene's time counts as play time.
void AddSceneCompanions(engine::World& world, bool countsPlayTime);

}  // namespace content
