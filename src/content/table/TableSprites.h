// The table's own small pictures and sounds, beside the shared art and the
// interface kit's plates: card shadows, chip and bet rings and the
// synthesized clicks.
#pragma once

#include "engine/Resources.h"

namespace content::table {

inline constexpr const char* kCardShadowPath = "Textures/InPlay/CardShadow";
inline constexpr const char* kCardEdgePath = "Textures/InPlay/CardEdge";
inline constexpr const char* kChipRingPath = "Textures/InPlay/ChipRing";
inline constexpr const char* kBetRingPath = "Textures/InPlay/BetRing";
// The light behind the split hand in play: a soft gold frame, stretched to the hand.
inline constexpr const char* kHandMarkPath = "Textures/InPlay/HandMark";
inline constexpr float kHandMarkWidth = 3.2f, kHandMarkHeight = 2.4f;  // table units, as drawn

inline constexpr const char* kDealSoundPath = "Sounds/Table/Deal";
inline constexpr const char* kChipDropSoundPath = "Sounds/Table/ChipDrop";
inline constexpr const char* kChipLiftSoundPath = "Sounds/Table/ChipLift";

// Registers the pictures and sounds above (idempotent).
void RegisterTableResources(engine::Resources& resources);

}  // namespace content::table
