// Blending straight into an off-screen surface must give what SDL's own
// blend of the same straight-alpha picture gives.
#include "engine/reference/DirectBlit.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

namespace {

std::uint32_t Pixel(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

engine::PixelTarget Target(SDL_Surface* s) {
  return {static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
}

// Channel c (0 blue .. 3 alpha) of a pixel.
int Channel(std::uint32_t p, int c) { return int((p >> (8 * c)) & 0xFF); }

TEST(DirectBlitTest, MatchesSdlBlendOfTheSamePictureWithAndWithoutTint) {
  // Premultiplied pixels: opaque red, half-transparent green, clear, faint white.
  const std::uint32_t premultiplied[4] = {0xFFFF0000u, 0x80008000u, 0x00000000u, 0x20202020u};
  struct Case {
    engine::Color tint;
  } cases[] = {{{1, 1, 1, 1}}, {{1, 1, 1, 0.6f}}, {{0.2f, 0.7f, 1, 0.25f}}};
  for (auto& c : cases) {
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(ours, nullptr, 0xFF3060C0u);
    SDL_FillRect(sdl, nullptr, 0xFF3060C0u);
    engine::BlendOver(Target(ours), premultiplied, 4, 1, 4, 0, 0, c.tint, {0, 0, 4, 1});

    // SDL's reference: the picture in straight alpha, blended with a colour mod.
    std::uint32_t straight[4];
    for (int i = 0; i < 4; ++i) {
      std::uint32_t p = premultiplied[i], a = p >> 24;
      straight[i] = a == 0 ? 0
                           : a << 24 | (((p >> 16) & 0xFF) * 255 / a) << 16 | (((p >> 8) & 0xFF) * 255 / a) << 8 |
                                 ((p & 0xFF) * 255 / a);
    }
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(straight, 4, 1, 32, 16, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(src, Uint8(c.tint.r * 255 + 0.5f), Uint8(c.tint.g * 255 + 0.5f), Uint8(c.tint.b * 255 + 0.5f));
    SDL_SetSurfaceAlphaMod(src, Uint8(c.tint.a * 255 + 0.5f));
    SDL_BlitSurface(src, nullptr, sdl, nullptr);
    for (int x = 0; x < 4; ++x)
      for (int ch = 0; ch < 3; ++ch)
        EXPECT_LE(std::abs(Channel(Pixel(ours, x, 0), ch) - Channel(Pixel(sdl, x, 0), ch)), 2)
            << "pixel " << x << " channel " << ch << " tint alpha " << c.tint.a;
    SDL_FreeSurface(src);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
  }
}

TEST(DirectBlitTest, StaysInsideTheClipAndTheSurface) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFF000000u);
  std::uint32_t white[16];
  for (auto& p : white) p = 0xFFFFFFFFu;
  // Half off the surface's left edge, clipped to its top half.
  engine::BlendOver(Target(s), white, 4, 4, 4, -2, 2, {1, 1, 1, 1}, {0, 0, 8, 4});
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool inside = x < 2 && y >= 2 && y < 4;
      EXPECT_EQ(Pixel(s, x, y), inside ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
    }
  engine::FillOver(Target(s), {1, 0, 0, 0.5f}, {6, 6, 10, 10}, {0, 0, 8, 8});
  EXPECT_EQ(Channel(Pixel(s, 7, 7), 2), 128);
  EXPECT_EQ(Pixel(s, 5, 5), 0xFF000000u);
  SDL_FreeSurface(s);
}

// A turned picture lands where the turn puts it, covers its own area, keeps
// its colours where it is flat, and stays inside the clip.
TEST(DirectBlitTest, ATurnedPictureLandsWhereItsTurnPutsIt) {
  // 64 x 64: clear edge, opaque white square from 8 to 56, a red block in its top-left corner.
  std::uint32_t picture[64 * 64];
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool square = x >= 8 && x < 56 && y >= 8 && y < 56;
      const bool mark = x >= 8 && x < 20 && y >= 8 && y < 20;
      picture[y * 64 + x] = !square ? 0u : (mark ? 0xFFFF0000u : 0xFFFFFFFFu);
    }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  auto covered = [&] {
    int n = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) n += Channel(Pixel(s, x, y), 0) > 127;  // blue: white only
    return n;
  };
  // A quarter turn clockwise: the red corner goes from the top-left to the top-right.
  SDL_FillRect(s, nullptr, 0xFF000000u);
  engine::BlendRotated(Target(s), picture, 64, 64, 64, 50, 50, 64, 64, 90, {1, 1, 1, 1}, {0, 0, 100, 100});
  EXPECT_EQ(Pixel(s, 50 + 26 - 6, 50 - 26 + 6), 0xFFFF0000u);
  EXPECT_EQ(Pixel(s, 50 - 26 + 6, 50 - 26 + 6), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(s, 50, 50), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(s, 50 - 30, 50), 0xFF000000u) << "the clear edge stays clear";
  // Turned by 30 degrees at twice its size: four times the white and red area.
  SDL_FillRect(s, nullptr, 0xFF000000u);
  engine::BlendRotated(Target(s), picture, 64, 64, 64, 50, 50, 128, 128, 30, {1, 1, 1, 1}, {0, 0, 100, 100});
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(whole, nullptr, 0xFF000000u);
  engine::BlendRotated(Target(whole), picture, 64, 64, 64, 100, 100, 128, 128, 30, {1, 1, 1, 1},
                       {0, 0, 200, 200});
  int area = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      area += ((Pixel(whole, x, y) >> 16) & 0xFF) > 127;  // red: white and the mark
  EXPECT_NEAR(area, 96 * 96, 96 * 4);
  SDL_FreeSurface(whole);
  // Clipped to the left half: nothing drawn right of it.
  SDL_FillRect(s, nullptr, 0xFF000000u);
  engine::BlendRotated(Target(s), picture, 64, 64, 64, 50, 50, 64, 64, 45, {1, 1, 1, 0.5f}, {0, 0, 50, 100});
  for (int y = 0; y < 100; ++y)
    for (int x = 50; x < 100; ++x) ASSERT_EQ(Pixel(s, x, y), 0xFF000000u) << x << "," << y;
  EXPECT_NEAR(Channel(Pixel(s, 45, 50), 0), 128, 2) << "a half-faded white over black";
  EXPECT_GT(covered(), 0);
  SDL_FreeSurface(s);
}

}  // namespace
