// The bilinear sampling behind turned pictures: exact where the map lands on
// pixel middles, mixed between neighbours in between, clear past the edge.
#include <gtest/gtest.h>

#include "engine/raster/Resample.h"

namespace engine {
namespace {

Image Numbered(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.pixels[std::size_t(y * w + x)] = 0xFF000000u | std::uint32_t(y * 16 + x);
  return img;
}

std::uint32_t At(const Image& img, int x, int y) { return img.pixels[std::size_t(y * img.width + x)]; }

TEST(ResampleTest, MapsOntoPixelMiddlesCopyExactly) {
  const Image src = Numbered(8, 8);
  struct Case {
    const char* name;
    SourceMap map;
    int (*sx)(int x, int y);
    int (*sy)(int x, int y);
  };
  const Case cases[] = {
      {"as it is", {1, 0, 0, 0, 1, 0}, [](int x, int) { return x; }, [](int, int y) { return y; }},
      {"a quarter turn", {0, 1, 0, -1, 0, 8}, [](int, int y) { return y; }, [](int x, int) { return 7 - x; }},
      {"mirrored", {-1, 0, 8, 0, 1, 0}, [](int x, int) { return 7 - x; }, [](int, int y) { return y; }},
  };
  for (const Case& c : cases) {
    Image dst(8, 8);
    SampleBilinear(src, 8, 8, c.map, dst);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ(At(dst, x, y), At(src, c.sx(x, y), c.sy(x, y))) << c.name << " at " << x << "," << y;
  }
}

TEST(ResampleTest, MixesNeighboursAndFadesPastTheEdge) {
  Image src(2, 1);
  src.pixels = {0xFF000000u, 0xFF0000FFu};  // black, blue
  Image dst(4, 1);
  dst.pixels.assign(4, 0x12345678u);
  // Half a pixel to the right: pixel 0 is half clear, 1 half black and half
  // blue, 2 half blue and half clear; pixel 3 lies beyond the picture.
  SampleBilinear(src, 2, 1, {1, 0, -0.5, 0, 1, 0}, dst);
  EXPECT_EQ(dst.pixels[0], 0x80000000u);
  EXPECT_EQ(dst.pixels[1], 0xFF000080u);
  EXPECT_EQ(dst.pixels[2], 0x80000080u);
  EXPECT_EQ(dst.pixels[3], 0x12345678u);  // left as it was
}

TEST(ResampleTest, ReadsOnlyTheColumnsAsked) {
  const Image src = Numbered(8, 4);
  Image dst(8, 4);
  SampleBilinear(src, 4, 4, {1, 0, 0, 0, 1, 0}, dst);
  EXPECT_EQ(At(dst, 3, 2), At(src, 3, 2));
  // Column 4 of the picture is not asked for: there the picture ends.
  EXPECT_EQ(At(dst, 4, 2), 0u);
}

}  // namespace
}  // namespace engine
