// Playing cards: four designs of 52 faces each, their backs, and the small
// pictures of the designs for the settings panel.
#pragma once

#include "engine/Image.h"

namespace content::art {

// Cards are drawn a little larger than the ~200 × 290 px they take on a
// 1080 × 1920 table, so they stay sharp when the table scales them up.
inline constexpr int kCardWidth = 240;
inline constexpr int kCardHeight = 348;
inline constexpr int kCardDesigns = 4;  // 1 classic red, 2 royal blue, 3 emerald, 4 black & gold

// design 1..4, rank 1 (ace) .. 13 (king), suit 0 spades, 1 clubs, 2 hearts, 3 diamonds.
// Out-of-range arguments are logged and give an empty image.
engine::Image DrawCard(int design, int rank, int suit);
engine::Image DrawCardBack(int design);

// Their resource paths: game::CardFaceSpritePath, game::CardBackSpritePath.

// A fan of three cards of the design (back, ace of spades, king of hearts)
// for the card-design strip of the settings panel.
inline constexpr int kDeckThumbWidth = 400;
inline constexpr int kDeckThumbHeight = 320;
engine::Image DrawDeckThumbnail(int design);  // at game::DeckThumbnailSpritePath

}  // namespace content::art
