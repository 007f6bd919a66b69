/*
 * Works out from a spin's start and the present time whether the wait is over and what the
 * countdown shows; both go through CountedSpinStart.
 */
#include "game/menu/rules/DailySpin.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

bool Holdable(DateTime t) { return t.ticks >= 0 && t.ticks <= kMaxDateTimeTicks; }

}  // namespace

// A start outside the date range or in the future counts as now, which makes the full wait begin
// again.
DateTime CountedSpinStart(DateTime started, DateTime now) {
  if (!Holdable(started) || started.ticks > now.ticks) return now;
  return started;
}

bool SpinWaitOver(DateTime started, DateTime now) {
  const DateTime from = CountedSpinStart(started, now);
  // Subtracted, not added: a start near the last date a clock can hold must not overflow.
  return now.ticks - from.ticks >= kSpinWaitTicks;
}

std::string SpinCountdown(DateTime started, DateTime now) {
  const DateTime from = CountedSpinStart(started, now);
  // Capped one tick short of the wait, so an overdue countdown stays at its last value. After 3 h
  // 20 min it reads 20:39; single digits are not padded.
  const std::int64_t since = std::clamp<std::int64_t>(now.ticks - from.ticks, 0, kSpinWaitTicks - 1);
  const std::int64_t hours = since / kTicksPerHour;
  const std::int64_t minutes = since / kTicksPerMinute % 60;
  return std::to_string(23 - hours) + ":" + std::to_string(59 - minutes);
}

}  // namespace game
