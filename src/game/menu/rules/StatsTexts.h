// The texts of the statistics panel: amounts in short form ("1.5K", "2.5B"),
// counters with the culture's group separators, the play time without its
// empty leading units, and "-" where there is nothing to show. Number texts
// use the culture's separators ("1,234" / "1.234", "1.5K" / "1,5K").
#pragma once

#include <string>
#include <string_view>

#include "platform/culture/Culture.h"

namespace game {

// The largest amount the profile holds; a higher one is shown (and kept) as this.
inline constexpr double kHighestAmount = 1.79769313486232e307;

// An amount in short form: below 900 as it is, then in thousands (K),
// millions (M), billions (B), trillions (T) and quadrillions (q) with one
// decimal. A negative amount reads as its size with a minus sign, NaN as
// "-", an infinite one as the highest amount. Amounts past 900q keep the
// "q" with a two-digit mantissa and exponent, so the text stays short.
std::string Formatter(double num, const platform::Culture& culture);

// A counter ("n0"), or "-" when it is 0 (or not a number).
std::string CountText(double value, const platform::Culture& culture);

// The highest bet or win: "-" when 0, else its short form.
std::string HighestAmountText(double value, const platform::Culture& culture);

// The play time from the profile's "DD:HH:MM:SS" (days may have more
// digits): "05m 07s", "02h 00m 30s", "01d 00h 05m 00s", "09s". "-" for a
// new player ("00:00" or empty), and for a time not in that form, which is
// logged.
std::string PlayTimeText(std::string_view totalTime);

}  // namespace game
