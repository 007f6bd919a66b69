// The table's own small pictures and sounds, beside the shared art: card
// shadows, chip and bet rings, interface plates and the synthesized clicks.
#pragma once

#include "engine/Resources.h"

namespace content::table {

inline constexpr const char* kCardShadowPath = "Textures/InPlay/CardShadow";
inline constexpr const char* kCardEdgePath = "Textures/InPlay/CardEdge";
inline constexpr const char* kChipRingPath = "Textures/InPlay/ChipRing";
inline constexpr const char* kBetRingPath = "Textures/InPlay/BetRing";
inline constexpr const char* kPlatePath = "Textures/UI/Plate";        // dark rounded plate, 9:2
inline constexpr const char* kPillPath = "Textures/UI/Pill";          // score label
inline constexpr const char* kPanelPath = "Textures/UI/Panel";        // popup panel
inline constexpr const char* kRoundButtonPath = "Textures/UI/Round";  // menu button
inline constexpr const char* kDimPath = "Textures/UI/Dim";            // behind popups

inline constexpr const char* kDealSoundPath = "Sounds/Table/Deal";
inline constexpr const char* kChipDropSoundPath = "Sounds/Table/ChipDrop";
inline constexpr const char* kChipLiftSoundPath = "Sounds/Table/ChipLift";

// Registers the pictures and sounds above (idempotent).
void RegisterTableResources(engine::Resources& resources);

}  // namespace content::table
