#include "game/menu/rules/WheelPrizes.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr std::array<double, kWheelLabels> kBase{10, 150, 50, 30, 200, 80, 100, 300};
// Sector k covers [45k - 2, 45k + 43): text2, text, text8, text7, text6, text5, text4, text3.
constexpr std::array<int, kWheelLabels> kSectorLabel{1, 0, 7, 6, 5, 4, 3, 2};

}  // namespace

std::array<std::int32_t, kWheelLabels> WheelPrizes(float level) {
  const double m = 0.5 * double(level) + 0.5;
  std::array<std::int32_t, kWheelLabels> prizes{};
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  for (int i = 0; i < kWheelLabels; ++i) {
    const double amount = kBase[std::size_t(i)] * m;
    std::int32_t& prize = prizes[std::size_t(i)];
    if (!(amount >= 0))  // a negative level, or not a number
      prize = 0;
    else if (amount >= kMost)
      prize = std::numeric_limits<std::int32_t>::max();
    else
      prize = std::int32_t(std::floor(amount));
  }
  return prizes;
}

float NormalizedWheelAngle(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  return a >= 360.0f ? 0.0f : a;  // -1e-8 + 360 rounds up to 360
}

int WheelSectorAt(float degrees) {
  const float a = NormalizedWheelAngle(degrees);
  // Shifted by the 2 degrees, each sector starts at a multiple of 45.
  float shifted = a + 2.0f;
  if (shifted >= 360.0f) shifted -= 360.0f;
  const int sector = int(shifted / 45.0f);
  return sector < 0 ? 0 : (sector > 7 ? 7 : sector);
}

int WheelLabelOfSector(int sector) { return kSectorLabel[std::size_t(sector & 7)]; }

int WheelLabelAt(float degrees) { return WheelLabelOfSector(WheelSectorAt(degrees)); }

}  // namespace game
