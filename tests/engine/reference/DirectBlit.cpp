#include "engine/reference/DirectBlit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// x * m / 255, rounded, for bytes.
inline std::uint32_t Mul255(std::uint32_t x, std::uint32_t m) {
  std::uint32_t t = x * m + 128;
  return (t + (t >> 8)) >> 8;
}

std::uint32_t ToByte(float v) { return std::uint32_t(std::clamp(int(std::lround(v * 255.0f)), 0, 255)); }

bool Intersect(const PixelRect& a, const PixelRect& b, PixelRect& out) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, x1 - x0, y1 - y0};
  return x1 > x0 && y1 > y0;
}

struct Tint {
  std::uint32_t r, g, b, a;
  bool plain;
};

Tint TintOf(Color c) {
  Tint t{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a), false};
  t.plain = t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255;
  return t;
}

// One premultiplied pixel, tinted as a colour mod tints, over an opaque one.
inline void Over(std::uint32_t& d, std::uint32_t p, const Tint& t) {
  std::uint32_t a = p >> 24;
  if (a == 0) return;
  std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  if (!t.plain) {
    r = Mul255(Mul255(r, t.r), t.a);
    g = Mul255(Mul255(g, t.g), t.a);
    b = Mul255(Mul255(b, t.b), t.a);
    a = Mul255(a, t.a);
  }
  if (a == 255) {
    d = 0xFF000000u | r << 16 | g << 8 | b;
    return;
  }
  std::uint32_t q = d, ia = 255 - a;
  // min: a picture whose colours exceed its alpha must not spill into the next channel.
  d = 0xFF000000u | std::min(r + Mul255((q >> 16) & 0xFF, ia), 255u) << 16 |
      std::min(g + Mul255((q >> 8) & 0xFF, ia), 255u) << 8 | std::min(b + Mul255(q & 0xFF, ia), 255u);
}

// Premultiplied `s` over opaque `d`, two channels at a time; no branches,
// so the compiler can run it over many pixels at once. Valid premultiplied
// colours never exceed their alpha, so the sums stay within a byte.
inline std::uint32_t OverPlain(std::uint32_t d, std::uint32_t s) {
  std::uint32_t ia = 255 - (s >> 24);
  std::uint32_t rb = (d & 0x00FF00FFu) * ia + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t g = ((d >> 8) & 0xFFu) * ia + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xFFu;
  return 0xFF000000u | ((s & 0x00FFFFFFu) + (rb | g << 8));
}

// All four channels of a premultiplied pixel times m / 255.
inline std::uint32_t Scale(std::uint32_t s, std::uint32_t m) {
  std::uint32_t rb = (s & 0x00FF00FFu) * m + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t ag = ((s >> 8) & 0x00FF00FFu) * m + 0x00800080u;
  ag = ((ag + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  return rb | ag << 8;
}

// One row: the common cases (no tint, or a fade of a white tint) take the
// branch-free path; a coloured tint the general one.
inline void OverRow(std::uint32_t* d, const std::uint32_t* s, int n, const Tint& t) {
  if (t.plain) {
    for (int i = 0; i < n; ++i) d[i] = OverPlain(d[i], s[i]);
  } else if (t.r == 255 && t.g == 255 && t.b == 255) {
    for (int i = 0; i < n; ++i) d[i] = OverPlain(d[i], Scale(s[i], t.a));
  } else {
    for (int i = 0; i < n; ++i) Over(d[i], s[i], t);
  }
}

}  // namespace

void BlendOver(const PixelTarget& target, const std::uint32_t* src, int w, int h, int stride, int x, int y, Color tint,
               const PixelRect& clip) {
  PixelRect area;
  PixelRect screen{0, 0, target.width, target.height};
  if (!Intersect(PixelRect{x, y, w, h}, clip, area) || !Intersect(area, screen, area)) return;
  const Tint t = TintOf(tint);
  if (t.a == 0) return;
  for (int row = area.y; row < area.y + area.h; ++row) {
    const std::uint32_t* s = src + std::size_t(row - y) * std::size_t(stride) + (area.x - x);
    auto* d = target.pixels + std::size_t(row) * std::size_t(target.pitch) + area.x;
    OverRow(d, s, area.w, t);
  }
}

void FillOver(const PixelTarget& target, Color color, const PixelRect& rect, const PixelRect& clip) {
  PixelRect area;
  PixelRect screen{0, 0, target.width, target.height};
  if (!Intersect(rect, clip, area) || !Intersect(area, screen, area)) return;
  const std::uint32_t a = ToByte(color.a);
  if (a == 0) return;
  const std::uint32_t r = Mul255(ToByte(color.r), a), g = Mul255(ToByte(color.g), a), b = Mul255(ToByte(color.b), a);
  const std::uint32_t ia = 255 - a;
  for (int row = area.y; row < area.y + area.h; ++row) {
    auto* d = target.pixels + std::size_t(row) * std::size_t(target.pitch) + area.x;
    for (int i = 0; i < area.w; ++i) {
      std::uint32_t q = d[i];
      d[i] = 0xFF000000u | (r + Mul255((q >> 16) & 0xFF, ia)) << 16 | (g + Mul255((q >> 8) & 0xFF, ia)) << 8 |
             (b + Mul255(q & 0xFF, ia));
    }
  }
}

}  // namespace engine
