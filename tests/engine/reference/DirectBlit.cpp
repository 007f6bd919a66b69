#include "engine/reference/DirectBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

namespace {

// The bilinear mix of four premultiplied pixels, fx and fy in 0..256.
inline std::uint32_t Bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                              std::uint32_t fx, std::uint32_t fy) {
  auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
  };
  return mix(mix(p00, p10, fx), mix(p01, p11, fx), fy);
}

// The range [lo, hi) of whole x at which a + b * x lies within [min, max).
void Within(double a, double b, double min, double max, double& lo, double& hi) {
  if (std::fabs(b) < 1e-12) {
    if (a < min || a >= max) lo = hi = 0;
    return;
  }
  double x0 = (min - a) / b, x1 = (max - a) / b;
  if (x0 > x1) std::swap(x0, x1);
  lo = std::max(lo, x0);
  hi = std::min(hi, x1);
}

// One row of a turned picture, from x0 to x1 (not included), the source
// point at x0 being (u, v) and moving by (du, dv) a pixel; 16.16 fixed point.
// The tint's kind is decided once, outside the pixel loop.
template <int kKind>
void RotatedSpan(std::uint32_t* d, const std::uint32_t* src, int stride, int w, int h, int x0, int x1,
                 std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv, const Tint& t) {
  for (int x = x0; x < x1; ++x, u += du, v += dv) {
    // Rounding at a span's ends may step a hair outside: held within the picture.
    const int iu = std::clamp(u >> 16, 0, w - 2), iv = std::clamp(v >> 16, 0, h - 2);
    const std::uint32_t* p = src + iv * stride + iu;
    const std::uint32_t p00 = p[0], p10 = p[1], p01 = p[stride], p11 = p[stride + 1];
    if (((p00 | p10 | p01 | p11) >> 24) == 0) continue;  // clear there
    const std::uint32_t px =
        Bilinear(p00, p10, p01, p11, std::uint32_t(u >> 8) & 0xFF, std::uint32_t(v >> 8) & 0xFF);
    if constexpr (kKind == 0)
      d[x] = OverPlain(d[x], px);
    else if constexpr (kKind == 1)
      d[x] = OverPlain(d[x], Scale(px, t.a));
    else
      Over(d[x], px, t);
  }
}

void RotatedRow(std::uint32_t* d, const std::uint32_t* src, int stride, int w, int h, int x0, int x1,
                std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv, const Tint& t) {
  if (t.plain)
    RotatedSpan<0>(d, src, stride, w, h, x0, x1, u, v, du, dv, t);
  else if (t.r == 255 && t.g == 255 && t.b == 255)
    RotatedSpan<1>(d, src, stride, w, h, x0, x1, u, v, du, dv, t);
  else
    RotatedSpan<2>(d, src, stride, w, h, x0, x1, u, v, du, dv, t);
}

}  // namespace

void BlendRotated(const PixelTarget& target, const std::uint32_t* src, int w, int h, int stride, float cx,
                  float cy, float dw, float dh, float angleDeg, Color tint, const PixelRect& clip) {
  if (w < 3 || h < 3 || !(dw > 0) || !(dh > 0)) return;
  const Tint t = TintOf(tint);
  if (t.a == 0) return;
  const double rad = double(angleDeg) * M_PI / 180.0;
  const double c = std::cos(rad), s = std::sin(rad);
  const double sx = w / double(dw), sy = h / double(dh);
  // The quad's bounds on screen, within the clip and the surface.
  const double hw = dw * 0.5, hh = dh * 0.5;
  const double ex = std::fabs(c) * hw + std::fabs(s) * hh, ey = std::fabs(s) * hw + std::fabs(c) * hh;
  PixelRect area{int(std::floor(cx - ex)), int(std::floor(cy - ey)), 0, 0};
  area.w = int(std::ceil(cx + ex)) - area.x;
  area.h = int(std::ceil(cy + ey)) - area.y;
  PixelRect screen{0, 0, target.width, target.height};
  if (!Intersect(area, clip, area) || !Intersect(area, screen, area)) return;
  // Source coordinates of a screen pixel's centre: u = u0 + du * x, v = v0 + dv * x along a row.
  const double du = c * sx, dv = -s * sy;
  for (int row = area.y; row < area.y + area.h; ++row) {
    const double y = row + 0.5 - cy;
    const double u0 = (0.5 - cx) * c * sx + y * s * sx + w * 0.5 - 0.5;
    const double v0 = -(0.5 - cx) * s * sy + y * c * sy + h * 0.5 - 0.5;
    double lo = area.x, hi = area.x + area.w;
    Within(u0, du, 0.0, w - 1.0, lo, hi);
    Within(v0, dv, 0.0, h - 1.0, lo, hi);
    const int x0 = int(std::ceil(lo)), x1 = int(std::ceil(hi));
    if (x1 <= x0) continue;
    // 16.16 fixed point along the row (the pictures are far smaller than 32,768 px).
    const auto fixed = [](double v) { return std::int32_t(std::lround(v * 65536.0)); };
    RotatedRow(target.pixels + std::size_t(row) * std::size_t(target.pitch), src, stride, w, h, x0, x1,
               fixed(u0 + du * x0), fixed(v0 + dv * x0), fixed(du), fixed(dv), t);
  }
}

void FillOver(const PixelTarget& target, Color color, const PixelRect& rect, const PixelRect& clip) {
  PixelRect area;
  PixelRect screen{0, 0, target.width, target.height};
  if (!Intersect(rect, clip, area) || !Intersect(area, screen, area)) return;
  const std::uint32_t a = ToByte(color.a);
  if (a == 0) return;
  const std::uint32_t r = Mul255(ToByte(color.r), a), g = Mul255(ToByte(color.g), a), b = Mul255(ToByte(color.b), a);
  const std::uint32_t premultiplied = a << 24 | r << 16 | g << 8 | b;
  for (int row = area.y; row < area.y + area.h; ++row) {
    auto* d = target.pixels + std::size_t(row) * std::size_t(target.pitch) + area.x;
    for (int i = 0; i < area.w; ++i) d[i] = OverPlain(d[i], premultiplied);
  }
}

}  // namespace engine
