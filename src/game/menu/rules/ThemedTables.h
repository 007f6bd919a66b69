// The six themed tables of the main menu, in strip order: the background
// (theme) each one plays on, the number the profile remembers it by
// (lastTablePlayed, 1 to 6, also its analytics name "Table_<n>"), and its
// four chip values, smallest first. The smallest is the least a player must
// hold to sit down.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace game {

struct ThemedTable {
  std::int32_t theme;        // the background number, 1..6
  std::int32_t tableNumber;  // 1..6
  std::array<std::int32_t, 4> bets;

  std::int32_t minimum() const { return bets[0]; }
};

inline constexpr std::array<ThemedTable, 6> kThemedTables{{
    {3, 1, {5, 10, 50, 100}},
    {1, 2, {50, 100, 500, 1000}},
    {6, 3, {500, 1000, 2000, 5000}},
    {2, 4, {2000, 5000, 10000, 50000}},
    {4, 5, {10000, 50000, 100000, 250000}},
    {5, 6, {100000, 250000, 500000, 1000000}},
}};

// The table played on background `theme`; nothing for a theme outside 1..6.
const ThemedTable* TableOfTheme(std::int32_t theme);
// The table remembered by `tableNumber`; nothing outside 1..6.
const ThemedTable* TableNumbered(std::int32_t tableNumber);

// Whether `chips` reach the table's minimum.
inline bool CanSitAt(double chips, const ThemedTable& table) { return chips >= double(table.minimum()); }

// Where the strip opens for the table last played: just short of the table's
// own boundary (748 for table 1 ... -748 for table 6), so the effect starts
// inside the interval that centres it. Nothing for any other number.
std::optional<float> OpeningPositionOf(std::int32_t lastTablePlayed);

}  // namespace game
