// A disc turned by hand: the boxes it names as opaque are, at any turn,
// filtered or not, and they fill most of the disc.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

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
        // Clear outside the boxes it is shown within, which leave out most of the corners.
        const auto shown = content::art::TurnedDiscShown(k.size, k.size);
        long long within = 0;
        for (int y = 0; y < k.size; ++y)
          for (int x = 0; x < k.size; ++x) {
            bool in = false;
            for (const auto& b : shown) in = in || (x >= b[0] && x < b[2] && y >= b[1] && y < b[3]);
            within += in;
            if (!in) {
              ASSERT_EQ(dst.pixels[std::size_t(y * k.size + x)], 0u) << k.size << " at " << angle << ": (" << x
                                                                     << ", " << y << ")";
            }
          }
        EXPECT_LT(double(within), 0.85 * k.size * k.size) << k.size;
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

// Any box of the turn painted alone (as the frame paints it) is that part of
// the whole turn, cleared outside the disc; a filtered pixel is its four
// source pixels mixed by sixteenths, however many pixels are done at once.
TEST(TurnTest, APaintedBoxIsThatPartOfTheTurnAndEachPixelItsFourSourcesMixed) {
  constexpr int n = 203;
  engine::Image src(n, n);
  std::uint32_t seed = 12345;
  for (std::uint32_t& p : src.pixels) {
    seed = seed * 1664525u + 1013904223u;
    const std::uint32_t a = seed >> 24, c = seed * 2654435761u;
    p = a << 24 | (((c >> 16) & 0xFF) * a / 255) << 16 | (((c >> 8) & 0xFF) * a / 255) << 8 | (c & 0xFF) * a / 255;
  }
  for (bool smooth : {true, false})
    for (float angle : {7.0f, 123.4f, 300.9f}) {
      engine::Image whole;
      content::art::TurnDisc(src, angle, smooth, whole);
      if (smooth) {
        const double a = double(angle) * M_PI / 180.0, c = std::cos(a), s = std::sin(a), m = n * 0.5;
        for (int y = 0; y < n; ++y)
          for (int x = 0; x < n; ++x) {
            const double dx = x + 0.5 - m, dy = y + 0.5 - m;
            if (std::hypot(dx, dy) > m - 3) continue;
            // The mix at the pixel's source point, to a thousandth of a pixel.
            auto mixAt = [&](double pu, double pv) {
              const auto u = std::int32_t(pu * 65536.0 + 0.5), v = std::int32_t(pv * 65536.0 + 0.5);
              const int iu = u >> 16, iv = v >> 16;
              const std::uint32_t fx = (u >> 12) & 15, fy = (v >> 12) & 15;
              std::uint32_t mixed = 0;
              for (int ch = 0; ch < 32; ch += 8) {
                auto at = [&](int i, int j) { return (src.pixels[std::size_t(j * n + i)] >> ch) & 0xFF; };
                const std::uint32_t sum = (at(iu, iv) * (16 - fx) + at(iu + 1, iv) * fx) * (16 - fy) +
                                          (at(iu, iv + 1) * (16 - fx) + at(iu + 1, iv + 1) * fx) * fy;
                mixed |= (sum >> 8) << ch;
              }
              return mixed;
            };
            const double pu = c * dx + s * dy + m - 0.5, pv = -s * dx + c * dy + m - 0.5;
            const std::uint32_t got = whole.pixels[std::size_t(y * n + x)];
            bool near = false;
            for (double eu : {-1e-3, 0.0, 1e-3})
              for (double ev : {-1e-3, 0.0, 1e-3}) near = near || got == mixAt(pu + eu, pv + ev);
            ASSERT_TRUE(near) << angle << " at (" << x << ", " << y << ")";
          }
      }
      struct Box {
        int x0, y0, x1, y1;
      };
      for (const Box& b : {Box{0, 0, n, n}, Box{5, 90, 198, 107}, Box{100, 0, 101, n}, Box{0, 0, 30, 30}}) {
        std::vector<std::uint32_t> part(std::size_t((b.x1 - b.x0) * (b.y1 - b.y0)), 0xDEADBEEFu);
        content::art::TurnDiscBox(src, angle, smooth, b.x0, b.y0, b.x1, b.y1, part.data(),
                                  std::size_t(b.x1 - b.x0), true);
        for (int y = b.y0; y < b.y1; ++y)
          for (int x = b.x0; x < b.x1; ++x)
            ASSERT_EQ(part[std::size_t((y - b.y0) * (b.x1 - b.x0) + (x - b.x0))], whole.pixels[std::size_t(y * n + x)])
                << (smooth ? "smooth " : "sharp ") << angle << " at (" << x << ", " << y << ")";
      }
    }
}

// A fast wheel turned at half size and doubled: where its boxes say it is
// opaque it is, it is clear outside the boxes it shows within, any box of it
// painted alone is that part of the whole, and it stands where the sharp
// turn does (a smooth ramp comes out the same ramp turned, to a level).
TEST(TurnTest, AWheelTurnedAtHalfSizeAndDoubledIsInPlaceAndWhole) {
  {
    constexpr int n = 900;
    const engine::Image src = Wheel(n, 440.0), half = content::art::HalfDisc(src);
    const auto solid = content::art::TurnedHalfDiscSolid(n, n, half);
    const auto shown = content::art::TurnedDiscShown(n, n);
    ASSERT_FALSE(solid.empty());
    for (float angle : {0.0f, 17.3f, 133.7f}) {
      std::vector<std::uint32_t> whole(std::size_t(n * n), 0xDEADBEEFu);
      content::art::TurnHalfDiscBox(half, n, n, angle, 0, 0, n, n, whole.data(), n, true);
      long long inside = 0, covered = 0;
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          auto in = [&](const std::vector<std::array<int, 4>>& boxes) {
            for (const auto& b : boxes)
              if (x >= b[0] && x < b[2] && y >= b[1] && y < b[3]) return true;
            return false;
          };
          const std::uint32_t p = whole[std::size_t(y * n + x)];
          const bool opaque = (p >> 24) == 0xFFu, named = in(solid);
          if (named) {
            ASSERT_TRUE(opaque) << angle << ": (" << x << ", " << y << ")";
          }
          if (!in(shown)) {
            ASSERT_EQ(p, 0u) << angle << ": (" << x << ", " << y << ")";
          }
          inside += opaque;
          covered += named;
        }
      EXPECT_GT(double(covered), 0.9 * double(inside)) << angle;
      struct Box {
        int x0, y0, x1, y1;
      };
      for (const Box& b : {Box{3, 440, 897, 457}, Box{449, 0, 450, n}, Box{0, 0, 31, 33}, Box{601, 250, 640, 251}}) {
        std::vector<std::uint32_t> part(std::size_t((b.x1 - b.x0) * (b.y1 - b.y0)), 0xDEADBEEFu);
        content::art::TurnHalfDiscBox(half, n, n, angle, b.x0, b.y0, b.x1, b.y1, part.data(),
                                      std::size_t(b.x1 - b.x0), true);
        for (int y = b.y0; y < b.y1; ++y)
          for (int x = b.x0; x < b.x1; ++x)
            ASSERT_EQ(part[std::size_t((y - b.y0) * (b.x1 - b.x0) + (x - b.x0))], whole[std::size_t(y * n + x)])
                << angle << " at (" << x << ", " << y << ")";
      }
    }
  }
  // Ramps of 3 levels a column (green) and a row (red): a half-pixel slip
  // would be off by more than a level.
  constexpr int n = 64;
  engine::Image ramp(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      ramp.pixels[std::size_t(y * n + x)] = 0xFF000000u | std::uint32_t(3 * y) << 16 | std::uint32_t(3 * x) << 8;
  const engine::Image half = content::art::HalfDisc(ramp);
  std::vector<std::uint32_t> at0(std::size_t(n * n)), at90(std::size_t(n * n));
  content::art::TurnHalfDiscBox(half, n, n, 0.0f, 0, 0, n, n, at0.data(), n, true);
  content::art::TurnHalfDiscBox(half, n, n, 90.0f, 0, 0, n, n, at90.data(), n, true);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      if (std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) > n / 2.0 - 5) continue;
      auto channels = [&](const std::vector<std::uint32_t>& img) {
        const std::uint32_t p = img[std::size_t(y * n + x)];
        return std::pair<int, int>{int(p >> 8 & 0xFF), int(p >> 16 & 0xFF)};
      };
      const auto [column0, row0] = channels(at0);
      const auto [column90, row90] = channels(at90);
      EXPECT_NEAR(column0, 3 * x, 1) << "(" << x << ", " << y << ")";
      EXPECT_NEAR(row0, 3 * y, 1) << "(" << x << ", " << y << ")";
      EXPECT_NEAR(column90, 3 * y, 1) << "a quarter turn, (" << x << ", " << y << ")";
      EXPECT_NEAR(row90, 3 * (n - 1 - x), 1) << "a quarter turn, (" << x << ", " << y << ")";
    }
}

}  // namespace
