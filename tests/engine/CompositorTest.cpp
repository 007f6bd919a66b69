// The compositor draws what SDL's software renderer with the former
// hand-written blend drew (tests/engine/reference), within a small tolerance,
// and a frame drawn in changed parts equals the same frame drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Screen.h"
#include "engine/raster/Compositor.h"
#include "engine/reference/SdlRasterizer.h"

namespace engine {
namespace {

// A card: opaque, with clear rounded corners and a soft edge.
ImagePtr Card(int w, int h) {
  auto img = std::make_shared<Image>(w, h);
  const float r = 12.0f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float dx = std::max({r - x - 0.5f, x + 0.5f - (w - r), 0.0f});
      float dy = std::max({r - y - 0.5f, y + 0.5f - (h - r), 0.0f});
      float cover = std::clamp(r + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      std::uint32_t a = std::uint32_t(std::lround(cover * 255));
      std::uint32_t red = std::uint32_t(x * 255 / w), green = std::uint32_t(y * 255 / h), blue = 200;
      img->pixels[std::size_t(y * w + x)] =
          a << 24 | (red * a / 255) << 16 | (green * a / 255) << 8 | (blue * a / 255);
    }
  return img;
}

// A glow: translucent everywhere, brightest in the middle.
ImagePtr Glow(int size) {
  auto img = std::make_shared<Image>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x - size * 0.5f, y - size * 0.5f) / (size * 0.5f);
      std::uint32_t a = std::uint32_t(std::lround(std::clamp(1.0f - d, 0.0f, 1.0f) * 200));
      img->pixels[std::size_t(y * size + x)] = a << 24 | a << 16 | (a * 3 / 4) << 8 | (a / 4);
    }
  return img;
}

// A solid picture with no clear pixel (a felt).
ImagePtr Felt(int w, int h) {
  auto img = std::make_shared<Image>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img->pixels[std::size_t(y * w + x)] =
          0xFF000000u | std::uint32_t(20 + y % 40) << 16 | 90u << 8 | std::uint32_t(x % 64);
  return img;
}

DrawItem Picture(const ImagePtr& img, std::uint64_t id, Vec2 center, float w, float h, float angle = 0,
                 Color color = {1, 1, 1, 1}) {
  DrawItem it;
  it.image = img;
  it.textureId = id;
  it.center = center;
  it.width = w;
  it.height = h;
  it.angleDeg = angle;
  it.color = color;
  return it;
}

DrawItem Flat(Vec2 center, float w, float h, Color color, float angle = 0) {
  DrawItem it;
  it.center = center;
  it.width = w;
  it.height = h;
  it.color = color;
  it.angleDeg = angle;
  return it;
}

// A busy frame: every kind of item the scenes draw.
DrawList BusyList(float t) {
  static const ImagePtr card = Card(100, 145), glow = Glow(128), felt = Felt(1080, 1920),
                        label = Card(240, 60);
  DrawList l;
  l.background = {0.02f, 0.08f, 0.05f, 1};
  l.items.push_back(Picture(felt, 1, {540, 960}, 1080, 1920));
  l.items.push_back(Flat({540, 300}, 900, 200, {0, 0, 0, 0.5f}));                          // a dim
  l.items.push_back(Flat({200, 1700}, 300, 40, {0.9f, 0.7f, 0.2f, 1}));                    // a bar
  l.items.push_back(Picture(card, 2, {150, 400}, 100, 145));                               // as it is
  l.items.push_back(Picture(card, 2, {320 + t * 40, 400}, 100, 145, 0, {1, 1, 1, 0.6f}));  // fading
  l.items.push_back(Picture(card, 2, {500, 400}, 100, 145, 0, {0.5f, 0.8f, 1, 0.9f}));     // tinted
  l.items.push_back(Picture(card, 2, {700, 420}, 160, 232));                               // larger
  l.items.push_back(Picture(card, 2, {900, 400}, 40 + t * 30, 145));                       // turning over
  l.items.push_back(Picture(glow, 3, {540, 800}, 128, 128));
  l.items.push_back(Picture(glow, 3, {540, 1000}, 300, 300, 0, {1, 0.9f, 0.3f, 0.8f}));
  DrawItem part = Picture(label, 4, {300, 1200}, 120, 60);  // a bar half filled, left edge kept
  part.srcW = 120;
  l.items.push_back(part);
  DrawItem flipped = Picture(card, 2, {800, 1200}, 100, 145);
  flipped.flipX = true;
  l.items.push_back(flipped);
  DrawItem clipped = Picture(label, 4, {540, 1400}, 240, 60);
  clipped.clipped = true;
  clipped.clipX = 480, clipped.clipY = 1380, clipped.clipW = 90, clipped.clipH = 100;
  l.items.push_back(clipped);
  // Chips flying, turned every which way.
  for (int i = 0; i < 24; ++i)
    l.items.push_back(Picture(card, 2, {120.0f + 38 * i, 1550.0f + 20 * std::sin(i + t)}, 70, 70,
                              i * 17.0f + t * 9, {1, 1, 1, i % 3 == 0 ? 0.7f : 1.0f}));
  l.items.push_back(Flat({880, 1750}, 120, 60, {0.2f, 0.6f, 0.9f, 0.8f}, 30));
  return l;
}

struct Reference {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<SdlRasterizer> raster = std::make_unique<SdlRasterizer>(renderer, surface);
  ~Reference() {
    raster.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  const std::uint32_t* Draw(const DrawList& l) {
    // Twice: the former renderer settled a stretched picture's size on its second frame.
    raster->Draw(l);
    raster->Draw(l);
    SDL_RenderPresent(renderer);
    return static_cast<const std::uint32_t*>(surface->pixels);
  }
};

struct Difference {
  double mean = 0;      // per channel, in levels
  double farShare = 0;  // share of pixels with a channel off by more than `far`
  int worst = 0;
};

Difference Compare(const std::uint32_t* a, const std::uint32_t* b, int far,
                   long long n = (long long)kScreenWidth * kScreenHeight) {
  Difference d;
  long long sum = 0, farCount = 0;
  for (long long i = 0; i < n; ++i) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      int v = std::abs(int((a[i] >> (8 * c)) & 0xFF) - int((b[i] >> (8 * c)) & 0xFF));
      sum += v;
      worst = std::max(worst, v);
    }
    if (worst > far) ++farCount;
    d.worst = std::max(d.worst, worst);
  }
  d.mean = double(sum) / double(n * 3);
  d.farShare = double(farCount) / double(n);
  return d;
}

TEST(CompositorTest, DrawsWhatTheFormerRendererDrew) {
  Reference ref;
  ASSERT_NE(ref.renderer, nullptr) << SDL_GetError();
  for (float t : {0.0f, 0.37f, 1.0f}) {
    DrawList l = BusyList(t);
    Compositor c(kScreenWidth, kScreenHeight);
    c.Draw(l, false);
    Difference d = Compare(c.pixels(), ref.Draw(l), 24);
    // Turned and stretched edges are filtered a little differently (a few
    // pixels along each edge); the rest is the same blend.
    EXPECT_LT(d.mean, 0.25) << "t " << t;
    EXPECT_LT(d.farShare, 0.004) << "t " << t;
  }
}

TEST(CompositorTest, UprightPicturesAndRectanglesBlendAsBefore) {
  // Only what the former renderer blended by hand: the same within rounding.
  DrawList l = BusyList(0);
  std::erase_if(l.items, [](const DrawItem& it) {
    return std::fabs(it.angleDeg) > 0.01f || it.flipX ||
           (it.image &&
            (std::lround(it.width) != it.image->width || std::lround(it.height) != it.image->height));
  });
  Reference ref;
  Compositor c(kScreenWidth, kScreenHeight);
  c.Draw(l, false);
  Difference d = Compare(c.pixels(), ref.Draw(l), 2);
  EXPECT_EQ(d.farShare, 0.0) << "worst " << d.worst;
}

TEST(CompositorTest, ChangedPartsDrawnAloneGiveTheWholeFrame) {
  Compositor parts(kScreenWidth, kScreenHeight);
  parts.Draw(BusyList(0), true);
  std::size_t boxes = 0;
  for (float t : {0.1f, 0.2f, 0.5f}) boxes += parts.Draw(BusyList(t), true).size();
  EXPECT_GT(boxes, 3u);  // the moving items, each in boxes of its own
  Compositor whole(kScreenWidth, kScreenHeight);
  const std::vector<PixelBox>& all = whole.Draw(BusyList(0.5f), true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], (PixelBox{0, 0, kScreenWidth, kScreenHeight}));
  EXPECT_EQ(Compare(parts.pixels(), whole.pixels(), 0).farShare, 0.0);
  // Nothing changed: nothing drawn.
  EXPECT_TRUE(parts.Draw(BusyList(0.5f), true).empty());
}

TEST(CompositorTest, ScalesChangedBoxesIntoAWindow) {
  Compositor c(kScreenWidth, kScreenHeight);
  c.Draw(BusyList(0), true);
  const int w = 600, h = 960;
  std::vector<std::uint32_t> window(std::size_t(w * h), 0xFF123456u);
  std::vector<PixelBox> written;
  const std::vector<PixelBox> all{{0, 0, kScreenWidth, kScreenHeight}};
  c.ScaleInto(all, window.data(), w, h, w, 0.5f, 30, 0, written);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], (PixelBox{30, 0, 570, 960}));  // the bars beside the picture are left alone
  EXPECT_EQ(window[0], 0xFF123456u);
  // The felt's colour at a quiet spot comes through.
  const std::uint32_t src = c.pixels()[std::size_t(1900 * kScreenWidth + 1000)];
  const std::uint32_t dst = window[std::size_t(950 * w + 30 + 500)];
  EXPECT_NEAR(int((src >> 8) & 0xFF), int((dst >> 8) & 0xFF), 2);
}

// A window's picture: the reference screen at a scale of its own.
struct Scaled {
  float scale;
  int w, h;
  explicit Scaled(float s)
      : scale(s), w(int(std::lround(kScreenWidth * s))), h(int(std::lround(kScreenHeight * s))) {}
};

TEST(CompositorTest, AtAScaleDrawsTheReferenceFrameScaled) {
  Compositor reference(kScreenWidth, kScreenHeight);
  reference.Draw(BusyList(0), true);
  const std::vector<PixelBox> all{{0, 0, kScreenWidth, kScreenHeight}};
  for (float s : {0.5625f, 0.75f, 1.25f}) {
    const Scaled at(s);
    Compositor c(at.w, at.h, s);
    ASSERT_EQ(c.width(), at.w);
    c.Draw(BusyList(0), true);
    std::vector<std::uint32_t> stretched(std::size_t(at.w * at.h));
    std::vector<PixelBox> written;
    reference.ScaleInto(all, stretched.data(), at.w, at.h, at.w, s, 0, 0, written);
    // Each picture resampled once differs from the frame resampled along
    // sharp edges only.
    const Difference d = Compare(c.pixels(), stretched.data(), 48, (long long)at.w * at.h);
    EXPECT_LT(d.mean, 1.0) << "scale " << s;
    EXPECT_LT(d.farShare, 0.005) << "scale " << s;
  }
}

TEST(CompositorTest, AtAScaleChangedPartsDrawnAloneGiveTheWholeFrame) {
  for (float s : {0.5625f, 0.75f, 1.25f}) {
    const Scaled at(s);
    Compositor parts(at.w, at.h, s);
    parts.Draw(BusyList(0), true);
    std::size_t boxes = 0;
    for (float t : {0.1f, 0.2f, 0.5f}) boxes += parts.Draw(BusyList(t), true).size();
    EXPECT_GT(boxes, 3u) << "scale " << s;
    Compositor whole(at.w, at.h, s);
    whole.Draw(BusyList(0.5f), true);
    const Difference d = Compare(parts.pixels(), whole.pixels(), 0, (long long)at.w * at.h);
    EXPECT_EQ(d.farShare, 0.0) << "scale " << s << ", worst " << d.worst;
    EXPECT_TRUE(parts.Draw(BusyList(0.5f), true).empty()) << "scale " << s;
  }
}

}  // namespace
// What an opaque picture hides is not drawn: under its soft rim, stretched
// or reduced, the backdrop still shows and the frame's background never
// does; so too around a disc, whose opaque middle is found as several boxes.
TEST(CompositorTest, WhatLiesUnderAPictureRimStillShows) {
  // Grey, opaque in the middle, fading to clear over its outer 6 pixels:
  // a square, and a disc.
  auto grey = [](int n, auto edge) {
    auto img = std::make_shared<Image>(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const double e = std::clamp(edge(x, y), 0.0, 6.0);
        const std::uint32_t a = std::uint32_t(e * 255 / 6), g = 0x80u * a / 255;
        img->pixels[std::size_t(y * n + x)] = a << 24 | g << 16 | g << 8 | g;
      }
    return img;
  };
  const ImagePtr square = grey(300, [](int x, int y) { return double(std::min({x, y, 299 - x, 299 - y})); });
  const ImagePtr disc =
      grey(300, [](int x, int y) { return 149.0 - std::hypot(x + 0.5 - 150, y + 0.5 - 150); });
  for (const ImagePtr& rim : {square, disc})
    for (float s : {1.0f, 0.75f})
      for (float size : {300.0f, 211.0f, 437.0f}) {
        const Scaled at(s);
        Compositor c(at.w, at.h, s);
        DrawList l;
        l.background = {0, 1, 0, 1};
        c.Draw(l, true);  // all green: what a wrong cut would leave
        l.items.push_back(Flat({540, 960}, 1080, 1920, {1, 0, 0, 1}));
        l.items.push_back(Picture(rim, rim == disc ? 10 : 9, {540.3f, 960}, size, size));
        c.Draw(l, true);
        int worst = 0;
        for (int i = 0; i < at.w * at.h; ++i) worst = std::max(worst, int((c.pixels()[i] >> 8) & 0xFF));
        EXPECT_LE(worst, 0x81) << (rim == disc ? "disc" : "square") << ", scale " << s << ", size " << size;
      }
}

// A picture whose maker names its opaque boxes draws as the same picture
// looked over, wherever it lands and at any size.
TEST(CompositorTest, APictureNamingItsOpaqueBoxesDrawsTheSame) {
  auto disc = [](bool named) {
    auto img = std::make_shared<Image>(400, 400);
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x) {
        const double e = std::clamp(190.0 - std::hypot(x + 0.5 - 200, y + 0.5 - 200), 0.0, 1.0);
        const std::uint32_t a = std::uint32_t(std::lround(e * 255)),
                            r = std::uint32_t(x * 255 / 400) * a / 255;
        img->pixels[std::size_t(y * 400 + x)] = a << 24 | r << 16 | (a / 2) << 8 | (a / 3);
      }
    // Two boxes within 189 pixels of the middle: a cross.
    if (named) img->solidBoxes = {{{40, 130, 360, 270}}, {{130, 40, 270, 360}}};
    return img;
  };
  const ImagePtr looked = disc(false), named = disc(true);
  for (float s : {1.0f, 0.75f})
    for (float size : {400.0f, 263.0f, 611.0f}) {
      const Scaled at(s);
      Compositor a(at.w, at.h, s), b(at.w, at.h, s);
      for (int frame = 0; frame < 2; ++frame) {
        DrawList la, lb;
        la.background = lb.background = {0, 1, 0, 1};
        if (frame == 1) {
          la.items.push_back(Flat({540, 960}, 1080, 1920, {0.3f, 0.1f, 0.6f, 1}));
          la.items.push_back(Picture(looked, 11, {500.5f, 900}, size, size));
          lb.items = la.items;
          lb.items.back().image = named;
          lb.items.back().textureId = 12;
        }
        a.Draw(la, true);
        b.Draw(lb, true);
      }
      const Difference d = Compare(a.pixels(), b.pixels(), 0, (long long)at.w * at.h);
      EXPECT_EQ(d.farShare, 0.0) << "scale " << s << ", size " << size << ", worst " << d.worst;
    }
}

}  // namespace engine

namespace engine {
namespace {

// A popup over a still screen: what lies under the items that change is
// kept once composited and copied back in later frames; each frame is the
// same as the whole list drawn afresh, also when an opaque item over it
// moves, when the first item to change is a shade over the last still one,
// after a frame in which nothing changed and after an item under it changes.
TEST(CompositorTest, WhatLiesStillUnderAChangingTopIsKeptAndTheFrameStaysTheSame) {
  static const ImagePtr card = Card(100, 145), page = Card(400, 560);
  const ImagePtr shade = [] {
    auto img = std::make_shared<Image>(400, 560);
    for (std::uint32_t& p : img->pixels) p = 0xFF050207u;
    for (int x = 0; x < 400; ++x) img->pixels[std::size_t(x)] = 0x40000000u;  // not flat at its top
    return img;
  }();
  // Rays turning a little each frame, drawn anew each time (a wheel's
  // shine): clear, translucent and opaque pixels, an odd width.
  auto rays = [](int f) {
    auto img = std::make_shared<Image>(301, 301);
    for (int y = 0; y < 301; ++y)
      for (int x = 0; x < 301; ++x) {
        const float dx = float(x) - 150.0f, dy = float(y) - 150.0f, d = std::hypot(dx, dy) / 150.0f;
        const float ray = 0.5f + 0.5f * std::cos(12.0f * std::atan2(dy, dx) + 0.2f * float(f));
        const std::uint32_t a =
            d < 0.15f ? 255u : std::uint32_t(std::lround(std::clamp(1.0f - d, 0.0f, 1.0f) * 255.0f * ray));
        img->pixels[std::size_t(y * 301 + x)] = a << 24 | a << 16 | (a * 3 / 4) << 8 | (a / 4);
      }
    return ImagePtr(img);
  };
  for (bool raysOnTop : {false, true})
    for (float scale : {1.0f, 506.0f / 1080.0f}) {
      const int w = int(std::lround(kScreenWidth * scale)), h = int(std::lround(kScreenHeight * scale));
      Compositor kept(w, h, scale);
      for (int f = 0; f < 12; ++f) {
        DrawList l = BusyList(0);
        if (f >= 8) l.items[2].center.x += 30;                              // the bar under it all moves
        l.items.push_back(Flat({540, 960}, 1080, 1920, {0, 0, 0, 0.55f}));  // the popup's dim
        l.items.push_back(Picture(page, 20, {540, 900}, 400, 560));
        l.items.push_back(Picture(shade, 21, {540, 900}, 400, 560, 0,
                                  {1, 1, 1, raysOnTop ? 0.3f : 0.1f + 0.05f * float(f)}));
        if (raysOnTop) l.items.push_back(Picture(rays(f), 100 + std::uint64_t(f), {541, 1001}, 301, 301));
        l.items.push_back(Picture(card, 2, {540, 700}, 200, 290, 7.0f * float(f)));        // turning
        l.items.push_back(Picture(card, 2, {200.0f + 60.0f * float(f), 1300}, 160, 232));  // moving, opaque
        kept.Draw(l, true);
        if (f == 4) kept.Draw(l, true);  // a frame in which nothing changes
        Compositor afresh(w, h, scale);
        afresh.Draw(l, false);
        const Difference d = Compare(kept.pixels(), afresh.pixels(), 0, (long long)w * h);
        ASSERT_EQ(d.farShare, 0.0) << "rays " << raysOnTop << ", scale " << scale << ", frame " << f
                                   << ", worst " << d.worst;
      }
    }
}

// A picture changed in place frame after frame (a shine's rays), naming
// where it changed: only there is the frame drawn again, over a popup's
// dim and under a turning card, and each frame is the list drawn afresh,
// also when a version was never drawn (two changes between frames), when
// the picture moves and at the window's scale.
TEST(CompositorTest, APictureChangedInPlaceIsDrawnAgainOnlyWhereItSaysItChanged) {
  static const ImagePtr card = Card(100, 145);
  for (float scale : {1.0f, 506.0f / 1080.0f}) {
    const int w = int(std::lround(kScreenWidth * scale)), h = int(std::lround(kScreenHeight * scale));
    Compositor kept(w, h, scale);
    auto spot = std::make_shared<Image>(*Glow(300));
    spot->lineage = 777;
    auto change = [&](int f) {
      const int x0 = 20 + 25 * f, y0 = 150 + 12 * f;
      for (int y = y0; y < y0 + 12; ++y)
        for (int x = x0; x < x0 + 12; ++x)
          spot->pixels[std::size_t(y * 300 + x)] = 0xC0A03010u + std::uint32_t(f);
      spot->changed = {{x0, y0, x0 + 12, y0 + 12}};
      ++spot->version;
    };
    for (int f = 0; f < 10; ++f) {
      if (f > 0) change(f);
      if (f == 5) change(9);  // a change no frame showed, then another
      DrawList l = BusyList(0);
      l.items.push_back(Flat({540, 960}, 1080, 1920, {0, 0, 0, 0.55f}));
      l.items.push_back(
          Picture(spot, 600 + std::uint64_t(f), {540.0f + (f >= 7 ? 3.0f : 0.0f), 900}, 300, 300));
      l.items.push_back(Picture(card, 2, {540, 700}, 200, 290, f >= 4 ? 7.0f * float(f) : 5.0f));
      const std::vector<PixelBox>& drawn = kept.Draw(l, true);
      std::int64_t area = 0;
      for (const PixelBox& b : drawn) area += std::int64_t(b.x1 - b.x0) * (b.y1 - b.y0);
      Compositor afresh(w, h, scale);
      afresh.Draw(l, false);
      const Difference d = Compare(kept.pixels(), afresh.pixels(), 0, (long long)w * h);
      ASSERT_EQ(d.farShare, 0.0) << "scale " << scale << ", frame " << f << ", worst " << d.worst;
      // While the card under it is still, the spot and a filter's reach around it.
      if (f >= 1 && f <= 3) {
        EXPECT_LT(area, 40 * 40) << "scale " << scale << ", frame " << f;
      }
    }
  }
}

// A page under its dimming shade: where the shade's flat middle (black, or
// a dark tint) lies over the page's opaque middle, the page is copied
// darkened in one pass; the frame is the same as the page copied and the
// shade blended over it.
TEST(CompositorTest, APageUnderItsShadeIsTheSameDarkenedInOnePass) {
  static const ImagePtr page = Card(400, 560);  // opaque but for its rounded corners
  auto shadeOf = [](std::uint32_t middle) {
    auto img = std::make_shared<Image>(400, 560);
    for (int y = 0; y < 560; ++y)
      for (int x = 0; x < 400; ++x) {
        const bool edge = x < 6 || y < 6 || x >= 394 || y >= 554;
        img->pixels[std::size_t(y * 400 + x)] = edge ? 0x40000000u : middle;
      }
    return ImagePtr(img);
  };
  for (std::uint32_t middle : {0xFF000000u, 0xFF050207u, 0xC0302010u})
    for (float alpha : {0.05f, 0.4f, 0.69f}) {
      DrawList together;
      together.background = {0.1f, 0.1f, 0.1f, 1};
      together.items.push_back(Picture(page, 10, {540, 900}, 400, 560));
      together.items.push_back(Picture(shadeOf(middle), 11, {540, 900}, 400, 560, 0, {1, 1, 1, alpha}));
      // The same with a clear item between them: drawn one after the other.
      DrawList apart = together;
      apart.items.insert(apart.items.begin() + 1, Flat({10, 10}, 4, 4, {0, 0, 0, 0}));
      Compositor a(kScreenWidth, kScreenHeight), b(kScreenWidth, kScreenHeight);
      a.Draw(together, false);
      b.Draw(apart, false);
      EXPECT_EQ(Compare(a.pixels(), b.pixels(), 0).farShare, 0.0)
          << "middle " << std::hex << middle << std::dec << ", alpha " << alpha;
    }
  // On the move, drawn frame after frame: the page stretched as it goes
  // (partly off the frame's edge), the shade smaller than the page.
  for (std::uint32_t middle : {0xFF000000u, 0xFF050207u}) {
    const ImagePtr shade = shadeOf(middle);
    Compositor a(kScreenWidth, kScreenHeight), b(kScreenWidth, kScreenHeight);
    for (int f = 0; f < 24; ++f) {
      const float x = 700.0f + 17.0f * float(f), w = 560.0f - 3.0f * float(f % 13), h = w * 1.38f;
      DrawList together;
      together.background = {0.1f, 0.1f, 0.1f, 1};
      together.items.push_back(Picture(page, 10, {x, 880}, w, h));
      together.items.push_back(
          Picture(shade, 11, {x, 870}, w * 0.91f, h * 0.93f, 0, {1, 1, 1, 0.2f + 0.015f * float(f)}));
      DrawList apart = together;
      apart.items.insert(apart.items.begin() + 1, Flat({10, 10}, 4, 4, {0, 0, 0, 0}));
      a.Draw(together, true);
      b.Draw(apart, true);
      const Difference d = Compare(a.pixels(), b.pixels(), 0);
      ASSERT_EQ(d.farShare, 0.0) << "middle " << std::hex << middle << std::dec << ", frame " << f
                                 << ", worst " << d.worst;
    }
  }
}

}  // namespace
// A picture made as it is drawn (a wheel turned anew each frame) shows the
// same pixels as the picture itself, laid as it is frame after frame (over
// a moving glow, under an opaque card, partly off the frame), stretched or
// faded, and at a window's scale.
TEST(CompositorTest, APicturePaintedAsItIsDrawnIsThePictureItself) {
  const ImagePtr disc = [] {
    auto img = std::make_shared<Image>(301, 301);
    for (int y = 0; y < 301; ++y)
      for (int x = 0; x < 301; ++x) {
        const float d = std::hypot(float(x) - 150.0f, float(y) - 150.0f);
        const std::uint32_t a = d < 140 ? 255u : d < 146 ? 255u - std::uint32_t((d - 140) * 40) : 0u;
        img->pixels[std::size_t(y * 301 + x)] =
            a << 24 | (std::uint32_t(x) * a / 300) << 16 | (std::uint32_t(y) * a / 300) << 8 | a / 3;
      }
    img->solidBoxes = {{60, 60, 241, 241}, {20, 110, 281, 191}, {110, 20, 191, 281}};
    // Clear beyond 146 pixels from the middle: a staircase of boxes holding that disc.
    for (int i = 0; i < 8; ++i) {
      const double a = 147 * std::cos(i * M_PI / 16), b = 147 * std::sin((i + 1) * M_PI / 16);
      img->shownBoxes.push_back({int(150 - a), int(150 - b), int(151 + a) + 1, int(151 + b) + 1});
    }
    return ImagePtr(img);
  }();
  auto painted = [&] {
    auto img = std::make_shared<Image>();
    img->width = disc->width, img->height = disc->height, img->solidBoxes = disc->solidBoxes;
    img->shownBoxes = disc->shownBoxes;
    img->paint = [src = disc](int x0, int y0, int x1, int y1, std::uint32_t* out, std::size_t stride) {
      for (int y = y0; y < y1; ++y)
        std::copy(src->pixels.begin() + y * src->width + x0, src->pixels.begin() + y * src->width + x1,
                  out + std::size_t(y - y0) * stride);
    };
    return ImagePtr(img);
  };
  static const ImagePtr card = Card(100, 145), glow = Glow(128);
  for (float scale : {1.0f, 506.0f / 1080.0f}) {
    const int w = int(std::lround(kScreenWidth * scale)), h = int(std::lround(kScreenHeight * scale));
    Compositor a(w, h, scale), b(w, h, scale);
    ImagePtr p;
    for (int f = 0; f < 10; ++f) {
      // From frame 7 on the same picture, as a wheel at rest is.
      const std::uint64_t id = 50 + std::uint64_t(std::min(f, 7));
      DrawList plain = BusyList(0.1f * float(f));
      const std::size_t at = plain.items.size();
      plain.items.push_back(Picture(glow, 3, {500.0f + 9.0f * float(f), 800}, 400, 400));
      plain.items.push_back(Picture(disc, id, {540, 800}, 301, 301));
      plain.items.push_back(Picture(disc, id, {40, 1300}, 301, 301));  // off the edge
      plain.items.push_back(Picture(disc, id, {700, 1100}, 250, 250, 0, {1, 1, 1, 0.7f}));
      plain.items.push_back(Picture(card, 2, {540.0f + 20.0f * float(f), 760}, 100, 145));
      DrawList made = plain;
      if (f <= 7) p = painted();
      for (std::size_t i = at + 1; i < at + 4; ++i) made.items[i].image = p;
      a.Draw(plain, true);
      b.Draw(made, true);
      const Difference d = Compare(a.pixels(), b.pixels(), 0, (long long)w * h);
      ASSERT_EQ(d.farShare, 0.0) << "scale " << scale << ", frame " << f << ", worst " << d.worst;
    }
  }
}

}  // namespace engine
