// A disc turned by hand: the boxes it names as opaque are, at any turn,
// filtered or not, and they fill most of the disc.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "content/art/Turn.h"

namespace {

// Opaque within `solid` of the middle, with a soft edge and a faint
// shadow a few pixels further; colours that differ everywhere.
engine::Image Wheel(int size, double solid) {
  engine::Image img(size, size);
  const double c = size * 0.5;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
      const double a = d <= solid ? 1.0 : d <= solid + 1 ? 0.5 : d <= solid + 5 ? 0.3 : 0.0;
      const auto al = std::uint32_t(std::lround(a * 255));
      img.pixels[std::size_t(y * size + x)] =
          al << 24 | (std::uint32_t(x) % 256 * al / 255) << 16 | (std::uint32_t(y) % 256 * al / 255) << 8;
    }
  return img;
}

TEST(TurnTest, TheBoxesNamedOpaqueAreAndFillMostOfTheDisc) {
  struct Case {
    int size;
    double solid;
  };
  for (const Case& k : {Case{900, 440.0}, Case{241, 100.0}}) {
    const engine::Image src = Wheel(k.size, k.solid);
    const double within = content::art::OpaqueRadius(src);
    EXPECT_NEAR(within, k.solid, 1.0) << k.size;
    for (bool smooth : {true, false})
      for (float angle : {0.0f, 17.3f, 45.0f, 133.7f, 271.0f}) {
        engine::Image dst;
        content::art::TurnDisc(src, angle, smooth, dst, within);
        ASSERT_FALSE(dst.solidBoxes.empty());
        long long inside = 0, covered = 0;
        for (int y = 0; y < k.size; ++y)
          for (int x = 0; x < k.size; ++x) {
            bool named = false;
            for (const auto& b : dst.solidBoxes)
              named = named || (x >= b[0] && x < b[2] && y >= b[1] && y < b[3]);
            const bool opaque = (dst.pixels[std::size_t(y * k.size + x)] >> 24) == 0xFFu;
            if (named) {
              ASSERT_TRUE(opaque) << k.size << " at " << angle << (smooth ? " smooth" : " sharp") << ": ("
                                  << x << ", " << y << ")";
            }
            inside += opaque;
            covered += named;
          }
        EXPECT_GT(double(covered), 0.9 * double(inside)) << k.size << " at " << angle;
      }
    // Not known to be opaque: no boxes, and none left from before.
    engine::Image dst;
    content::art::TurnDisc(src, 10.0f, true, dst, within);
    content::art::TurnDisc(src, 20.0f, true, dst);
    EXPECT_TRUE(dst.solidBoxes.empty());
  }
}

// A quarter turn moves each pixel of the disc to its place unchanged, and a
// flat colour stays that colour at any turn, filtered or not.
TEST(TurnTest, AQuarterTurnMovesPixelsExactlyAndAFlatColourStaysFlat) {
  constexpr int n = 64;
  engine::Image mixed(n, n), flat(n, n);
  for (int i = 0; i < n * n; ++i) {
    mixed.pixels[std::size_t(i)] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
    flat.pixels[std::size_t(i)] = 0xFF336699u;
  }
  auto inDisc = [](int x, int y) { return std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) < n / 2.0 - 2; };
  for (bool smooth : {true, false}) {
    engine::Image dst;
    content::art::TurnDisc(mixed, 90.0f, smooth, dst);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if (inDisc(x, y)) {
          ASSERT_EQ(dst.pixels[std::size_t(y * n + x)], mixed.pixels[std::size_t((n - 1 - x) * n + y)])
              << (smooth ? "smooth" : "sharp") << " at (" << x << ", " << y << ")";
        }
    for (float angle : {33.3f, 161.0f}) {
      content::art::TurnDisc(flat, angle, smooth, dst);
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
          if (inDisc(x, y)) {
            ASSERT_EQ(dst.pixels[std::size_t(y * n + x)], 0xFF336699u)
                << (smooth ? "smooth" : "sharp") << " at " << angle << ", (" << x << ", " << y << ")";
          }
    }
  }
}

}  // namespace
