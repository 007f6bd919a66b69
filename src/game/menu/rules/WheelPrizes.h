// The wheel of fortune's eight prizes and its sectors. The prizes grow with
// the level: with m = 0.5 x level + 0.5, the labels text, text2 .. text8
// show 10, 150, 50, 30, 200, 80, 100 and 300 times m (at level 1: those
// numbers; at level 3: twice them). Each sector spans 45 degrees of the
// wheel's resting angle, starting 2 degrees before a multiple of 45.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kWheelLabels = 8;

// The amounts of text .. text8 (index 0 .. 7) at `level`, whole numbers. A
// level no profile could reach gives amounts held at the largest 32-bit
// value (the wallet refuses to pay such a prize).
std::array<std::int32_t, kWheelLabels> WheelPrizes(float level);

// The wheel's rotation in degrees brought into [0, 360).
float NormalizedWheelAngle(float degrees);

// The label (0 = text .. 7 = text8) won at a resting angle in degrees, any
// number of turns either way; each range includes its lower bound:
//   [358, 360) and [0, 43): text2   [43, 88): text    [88, 133): text8
//   [133, 178): text7   [178, 223): text6   [223, 268): text5
//   [268, 313): text4   [313, 358): text3
// An angle that is not a number reads as 0.
int WheelLabelAt(float degrees);

// The sector (0 .. 7) of the table above, counted from [358, 43) on, that
// holds the angle; WheelLabelAt is the label of that sector.
int WheelSectorAt(float degrees);
// The label of sector 0 .. 7.
int WheelLabelOfSector(int sector);

}  // namespace game
