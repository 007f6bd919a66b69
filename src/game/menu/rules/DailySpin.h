// The daily spin's clock: a spin started at `started` (local wall-clock time)
// may be spun again 24 hours later, and the wheel button counts down to that
// moment as "H:M" - 23 minus the hours, 59 minus the minutes of the time
// since the start, plain numbers without leading zeros: 23:59 right after the
// spin, 21:54 two hours and five minutes later, 0:0 in its last minute.
//
// The local clock may be set back or forward by the player. A start that
// lies ahead of the clock (set back since) is counted from now, so the spin
// is never locked for more than 24 hours of the player's own time, and the
// countdown never leaves 0:0 .. 23:59.
#pragma once

#include <string>

#include "game/profile/DateTime.h"

namespace game {

inline constexpr std::int64_t kSpinWaitTicks = 24LL * 3600 * kTicksPerSecond;

// The start the countdown counts from: `started`, or `now` when `started`
// lies after `now` or outside what a date-time can hold.
DateTime CountedSpinStart(DateTime started, DateTime now);

// Whether the 24 hours since `started` are over at `now` (start + 24 h at or before now).
bool SpinWaitOver(DateTime started, DateTime now);

// The wheel button's countdown at `now`; "23:59" for a start ahead of `now`.
std::string SpinCountdown(DateTime started, DateTime now);

}  // namespace game
