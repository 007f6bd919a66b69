// Where things stand on the table, in table units: 1 unit is 192 pixels of
// the 1080 x 1920 reference screen, the origin is the screen centre (the main
// bet spot), y points up. The felt art is drawn to the same grid.
#pragma once

#include "engine/Math.h"

namespace content::table {

inline constexpr float kPixelsPerUnit = 192.0f;
// Half the visible height: 1920 / 2 / 192.
inline constexpr float kCameraSize = 5.0f;

inline constexpr float kCardScale = 0.42f;  // a dealt card: about 194 x 281 px
inline constexpr engine::Vec2 kShoePos{2.06f, 3.78f};
inline constexpr float kShoeScale = 0.375f;
// The shoe's mouth, where every dealt card appears.
inline constexpr engine::Vec2 kDealFrom{1.7f, 3.55f};

// A row of fanned cards: an n-card hand is centred on centreX, `step` apart.
struct HandRow {
  float centreX, y, step;
};
inline constexpr HandRow kDealerRow{-0.2f, 3.0f, 0.45f};
inline constexpr HandRow kPlayerRow{0.0f, 1.25f, 0.5f};
inline constexpr HandRow kLeftSplitRow{-1.35f, 1.25f, 0.36f};
inline constexpr HandRow kRightSplitRow{1.35f, 1.25f, 0.36f};

// Once played, the left split hand steps aside for the right one: it shrinks
// around its centre and moves a little to the left; its stake goes with it.
inline constexpr float kSplitAsideScale = 0.8f;
inline constexpr engine::Vec2 kSplitAsideShift{-0.2f, 0.0f};
// Where the table point p goes when the left hand steps aside.
inline constexpr engine::Vec2 SplitLeftAside(engine::Vec2 p) {
  const engine::Vec2 centre{kLeftSplitRow.centreX, kLeftSplitRow.y};
  return centre + kSplitAsideShift + (p - centre) * kSplitAsideScale;
}

// Card k (1-based) of an n-card hand.
inline engine::Vec2 HandSlot(const HandRow& row, int n, int k) {
  return {row.centreX + (float(k) - 0.5f * float(n + 1)) * row.step, row.y};
}

// Chips.
inline constexpr float kRackY = -3.3f;
inline constexpr float kRackX[4] = {-2.3f, -0.75f, 0.75f, 2.3f};
inline constexpr float kRackChipScale = 0.45f;  // about 138 px
inline constexpr float kBetChipScale = 0.3f;    // the chip logic re-places stakes at this scale
inline constexpr float kSideChipScale = 0.26f;
// The stake piles of split hands: under their hands, a little inwards, below
// the hands' totals, a little smaller than the bet they came from. The
// side-bet spot is faded out by the time a hand can be split.
inline constexpr float kSplitLeftPileX = kLeftSplitRow.centreX + 0.25f;
inline constexpr float kSplitRightPileX = kRightSplitRow.centreX - 0.25f;
inline constexpr float kSplitPileY = -0.2f;
inline constexpr float kSplitPileScale = 0.85f;
inline constexpr engine::Vec2 kSideBetPos{1.594f, -0.26f};  // the felt's side-bet place
inline constexpr float kSideBetSpotScale = 0.4375f;         // 200 px art at 168 px
inline constexpr float kBetSpotSize = 1.3f;                 // touch area of the main bet, square

// Canvas (reference pixels from the centre, y up) of a table point.
inline constexpr engine::Vec2 ToCanvas(engine::Vec2 table) { return table * kPixelsPerUnit; }

}  // namespace content::table
