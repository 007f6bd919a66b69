// The profile's date-times: a tick count of 100 ns units since 1 January of
// year 1 and a kind, as the save file stores them. The game keeps local
// wall-clock values; no time-zone conversion is ever applied.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  std::int64_t ticks = 0;  // the zero date: never set
  DateTimeKind kind = DateTimeKind::Unspecified;

  bool operator==(const DateTime&) const = default;
};

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 9999-12-31 23:59:59.9999999, the last tick a date-time can hold.
inline constexpr std::int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

// The stored form: 62-bit ticks with the kind in the top two bits.
std::uint64_t DateTimeToBits(DateTime value);
// Kind bits 11 mark a local time inside an ambiguous daylight-saving hour and
// read as Local. Ticks beyond the last valid date give nothing.
std::optional<DateTime> DateTimeFromBits(std::uint64_t bits);

struct CivilTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// A local date-time at whole seconds. The date must lie in years 1 to 9999.
DateTime LocalDateTime(const CivilTime& civil);
CivilTime ToCivil(DateTime value);

// The current local wall-clock time, kind Local.
DateTime LocalNow();

}  // namespace game
