// What makes the table feel alive without touching its play: lamp light
// pulsing on the wooden rail, a glint turning on the shoe's emblem, and a
// help marker beside the Perfect Pairs spot that brings up its pay table
// while a finger rests on it. Built after the table's world and interface,
// whose objects it dresses; it adds nothing the controller reads.
#pragma once

#include "engine/World.h"
#include "game/table/GamePlayController.h"

namespace content::table {

// Paths of its pictures (also used by the tests).
inline constexpr const char* kRailLightPath = "Textures/Ambient/RailLight";  // 480 x 96
inline constexpr const char* kGlintPath = "Textures/Ambient/Glint";          // 96 x 96
inline constexpr const char* kHelpMarkPath = "Textures/Ambient/HelpMark";    // 96 x 96

void AddTableAmbience(engine::World& world, game::GamePlayController& gpc);

}  // namespace content::table
