/*
 * Builds the statistics panel's texts from raw numbers and the saved play time. HighestAmountText
 * sends non-zero amounts on to Formatter, which caps the size and picks a unit, while CountText
 * leaves the digits to the culture. PlayTimeText splits its text at the colons, checks each part
 * and then drops leading units that are zero.
 */
#include "game/menu/rules/StatsTexts.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace game {
namespace {

struct Step {
  double below, unit;
  const char* suffix;
};
// Sorted by `below`, since the first step that fits wins. Each limit is 900 of its unit, so
// 900,000 already leaves K and is divided as 0.9 of a million.
constexpr std::array<Step, 4> kSteps = {{
    {900e3, 1e3, "K"},
    {900e6, 1e6, "M"},
    {900e9, 1e9, "B"},
    {900e12, 1e12, "T"},
}};
constexpr double kQuadrillion = 1e15;

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  // An empty part, as in "01::05:09", has no wrong character but is still refused.
  return !s.empty();
}

int TwoDigits(std::string_view s) { return (s[s.size() - 2] - '0') * 10 + (s[s.size() - 1] - '0'); }

}  // namespace

std::string Formatter(double num, const platform::Culture& culture) {
  if (std::isnan(num)) return "-";
  const bool negative = num < 0;
  double size = std::fabs(num);
  // Capping first turns infinity into a finite size before any division.
  if (size > kHighestAmount) size = kHighestAmount;
  const std::string sign = negative ? "-" : "";
  if (size < 900) return sign + culture.DefaultText(size);
  for (const Step& step : kSteps)
    if (size < step.below) return sign + culture.FormatF1(size / step.unit) + step.suffix;
  const double quads = size / kQuadrillion;
  // F1 of a mantissa past 900q would be hundreds of digits long.
  if (quads < 1e6) return sign + culture.FormatF1(quads) + "q";
  return sign + culture.FormatGeneral(quads, 2) + "q";
}

std::string CountText(double value, const platform::Culture& culture) {
  if (value == 0 || std::isnan(value)) return "-";
  return culture.FormatN0(value);
}

std::string HighestAmountText(double value, const platform::Culture& culture) {
  if (value == 0 || std::isnan(value)) return "-";
  return Formatter(value, culture);
}

std::string PlayTimeText(std::string_view totalTime) {
  if (totalTime.empty() || totalTime == "00:00") return "-";
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = totalTime.find(':', from);
    parts.push_back(
        totalTime.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  bool good = parts.size() == 4;
  for (std::size_t i = 0; good && i < parts.size(); ++i) {
    const std::string_view p = parts[i];
    // Days may run past two digits; the other units are exactly two.
    good = AllDigits(p) && (i == 0 ? p.size() >= 2 : p.size() == 2);
  }
  // TwoDigits reads the last two characters unchecked, so `good` must come first to stop missing,
  // short or non-digit parts.
  good = good && TwoDigits(parts[1]) < 24 && TwoDigits(parts[2]) < 60 && TwoDigits(parts[3]) < 60;
  if (!good) {
    engine::LogError("stats: the play time \"" + std::string(totalTime) + "\" is not in DD:HH:MM:SS form");
    return "-";
  }
  const std::string days(parts[0]), hours(parts[1]), minutes(parts[2]), seconds(parts[3]);
  const bool noDays = days.find_first_not_of('0') == std::string::npos;
  // Only leading zero units go: "00:02:00:30" keeps its minutes and gives "02h 00m 30s".
  if (noDays && hours == "00" && minutes == "00") return seconds + "s";
  if (noDays && hours == "00") return minutes + "m " + seconds + "s";
  if (noDays) return hours + "h " + minutes + "m " + seconds + "s";
  return days + "d " + hours + "h " + minutes + "m " + seconds + "s";
}

}  // namespace game
