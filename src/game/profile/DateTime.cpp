/*
 * Converts date-times between ticks, the packed 64-bit form and calendar fields. LocalNow passes
 * the clock's local fields through LocalDateTime, which counts days with DaysFromCivil; ToCivil
 * goes back through CivilFromDays. Both directions shift between days since 1970 and days since
 * year 1 by the same constant.
 */
#include "game/profile/DateTime.h"

#include <ctime>

namespace game {
namespace {

constexpr std::uint64_t kTickMask = (std::uint64_t(1) << 62) - 1;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr std::int64_t kDaysFromYear1To1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before. 2000-03-01 gives era 5 with yoe, doy and doe 0, so 5 x 146,097 - 719,468 =
  // 11,017.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146'097 + doe - 719'468;
}

void CivilFromDays(std::int64_t z, CivilTime& out) {
  z += 719'468;
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const std::int64_t doe = z - era * 146'097;
  // Takes the leap days out first, so that dividing by 365 cannot run into the next year.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  out.day = int(doy - (153 * mp + 2) / 5 + 1);
  out.month = int(mp < 10 ? mp + 3 : mp - 9);
  out.year = int(yoe + era * 400 + (out.month <= 2));
}

}  // namespace

std::uint64_t DateTimeToBits(DateTime value) {
  return (std::uint64_t(value.ticks) & kTickMask) | (std::uint64_t(value.kind) << 62);
}

std::optional<DateTime> DateTimeFromBits(std::uint64_t bits) {
  const auto ticks = std::int64_t(bits & kTickMask);
  if (ticks > kMaxDateTimeTicks) return std::nullopt;
  const unsigned kind = unsigned(bits >> 62);
  // Kind 3 has no enumerator; once read as Local it is written back as 2.
  return DateTime{ticks, kind == 3 ? DateTimeKind::Local : DateTimeKind(kind)};
}

DateTime LocalDateTime(const CivilTime& c) {
  const std::int64_t days = DaysFromCivil(c.year, c.month, c.day) + kDaysFromYear1To1970;
  const std::int64_t seconds = std::int64_t(c.hour) * 3600 + c.minute * 60 + c.second;
  return {days * kTicksPerDay + seconds * kTicksPerSecond, DateTimeKind::Local};
}

CivilTime ToCivil(DateTime value) {
  CivilTime c;
  const std::int64_t days = value.ticks / kTicksPerDay;
  const std::int64_t seconds = (value.ticks % kTicksPerDay) / kTicksPerSecond;
  CivilFromDays(days - kDaysFromYear1To1970, c);
  c.hour = int(seconds / 3600);
  c.minute = int(seconds / 60 % 60);
  c.second = int(seconds % 60);
  return c;
}

DateTime LocalNow() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  DateTime value = LocalDateTime(
      {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
  // LocalDateTime stops at whole seconds; 123,456,789 ns add 1,234,567 ticks.
  value.ticks += now.tv_nsec / 100;
  return value;
}

}  // namespace game
