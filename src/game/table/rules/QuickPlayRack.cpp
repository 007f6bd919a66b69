/*
 * Chooses the chips and their positions from two constant tables, taking the first row whose
 * threshold the bankroll reaches.
 */
#include "game/table/rules/QuickPlayRack.h"

namespace game {
namespace {

// One threshold: count says how many values are real, and the rest are 0.
struct Row {
  double from;
  int count;
  std::array<std::int32_t, kRackChips> values;
};

// Must stay in descending order, since the search stops at the first match: 300 passes over 500
// and takes the row from 100.
constexpr std::array<Row, 12> kRows = {{
    {1000000, 4, {100000, 250000, 500000, 1000000}},
    {500000, 4, {50000, 100000, 250000, 500000}},
    {250000, 4, {10000, 50000, 100000, 250000}},
    {100000, 4, {2000, 10000, 50000, 100000}},
    {50000, 4, {500, 2000, 10000, 50000}},
    {10000, 4, {100, 500, 2000, 10000}},
    {2000, 4, {50, 100, 500, 2000}},
    {500, 4, {10, 50, 100, 500}},
    {100, 4, {5, 10, 50, 100}},
    {50, 3, {5, 10, 50, 0}},
    {10, 2, {5, 10, 0, 0}},
    {5, 1, {5, 0, 0, 0}},
}};

// Positions by how many chips are shown: index count - 1.
constexpr std::array<std::array<float, kRackChips>, kRackChips> kXs = {{
    {0.0f, 0.0f, 0.0f, 0.0f},
    {-0.825f, 0.825f, 0.0f, 0.0f},
    {-2.0f, 0.0f, 2.0f, 0.0f},
    {-2.3f, -0.75f, 0.75f, 2.3f},
}};

}  // namespace

RackLayout QuickPlayRack(double bankroll) {
  for (const Row& row : kRows) {
    if (bankroll >= row.from) {
      // Every row has a count of 1 to 4, so the index stays within kXs.
      return RackLayout{row.count, row.values, kXs[static_cast<std::size_t>(row.count - 1)]};
    }
  }
  return RackLayout{};
}

}  // namespace game
