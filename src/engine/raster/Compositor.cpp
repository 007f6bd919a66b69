#include "engine/raster/Compositor.h"

#include <emmintrin.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/MarkedBoxes.h"
#include "engine/raster/Resample.h"

namespace engine {

// Boxes of a picture's opaque middle: found, the first as wide as the middle
// row's opaque run, the others narrower, reaching further up and down on a
// round picture, so that together they fill most of a disc (a plate); or
// named by the picture's maker (a turning wheel).
constexpr int kSolidBoxes = 32;
struct SolidBoxes {
  PixelBox box[kSolidBoxes];
  int n = 0;
  PixelBox Largest() const {
    PixelBox best;
    for (int i = 0; i < n; ++i)
      if ((box[i].x1 - box[i].x0) * (box[i].y1 - box[i].y0) > (best.x1 - best.x0) * (best.y1 - best.y0))
        best = box[i];
    return best;
  }
};

namespace {

constexpr int kTile = 64;
// Stretched pictures at least this many pixels large are stretched roughly while they change size.
constexpr int kRoughArea = 256 * 256;

std::uint32_t ToByte(float v) { return std::uint32_t(std::clamp(int(std::lround(v * 255.0f)), 0, 255)); }
std::uint16_t To16(std::uint32_t byte) { return std::uint16_t(byte * 257u); }

// x * m / 255, rounded, for bytes.
std::uint32_t Mul255(std::uint32_t x, std::uint32_t m) {
  std::uint32_t t = x * m + 128;
  return (t + (t >> 8)) >> 8;
}

// d = s over u for n premultiplied pixels, as pixman blends: each channel
// s + u·(255 − sa)/255, rounded, the sum held at 255.
#if defined(__x86_64__)
// u·(255 − sa)/255 for four pixels' channels in 16-bit lanes, rounded.
__attribute__((target("avx2"))) inline __m256i UnderPart(__m256i s16, __m256i u16) {
  const __m256i a =
      _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(u16, _mm256_sub_epi16(_mm256_set1_epi16(0xFF), a)),
                                     _mm256_set1_epi16(0x80));
  return _mm256_mulhi_epu16(t, _mm256_set1_epi16(0x0101));
}

__attribute__((target("avx2"))) void OverRowWide(const std::uint32_t* s, const std::uint32_t* u,
                                                 std::uint32_t* d, int& x, int n) {
  const __m256i zero = _mm256_setzero_si256();
  for (; x + 8 <= n; x += 8) {
    const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    const __m256i up = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(u + x));
    const __m256i lo = UnderPart(_mm256_unpacklo_epi8(sp, zero), _mm256_unpacklo_epi8(up, zero));
    const __m256i hi = UnderPart(_mm256_unpackhi_epi8(sp, zero), _mm256_unpackhi_epi8(up, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_adds_epu8(sp, _mm256_packus_epi16(lo, hi)));
  }
}
#endif

void OverRow(const std::uint32_t* s, const std::uint32_t* u, std::uint32_t* d, int n) {
  int x = 0;
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) OverRowWide(s, u, d, x, n);
#endif
  for (; x < n; ++x) {
    const std::uint32_t sp = s[x], na = 255 - (sp >> 24), up = u[x];
    std::uint32_t o = 0;
    for (int c = 0; c < 32; c += 8)
      o |= std::min<std::uint32_t>(255, ((sp >> c) & 0xFF) + Mul255((up >> c) & 0xFF, na)) << c;
    d[x] = o;
  }
}

bool Upright(const DrawItem& it) { return std::fabs(it.angleDeg) < 0.01f; }

// The whole pixels an upright item covers, as its pictures have always been placed.
PixelBox UprightBox(const DrawItem& it) {
  const int x = int(std::lround(it.center.x - it.width * 0.5f)),
            y = int(std::lround(it.center.y - it.height * 0.5f));
  return {x, y, x + int(std::lround(it.width)), y + int(std::lround(it.height))};
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001b3ull; }

// What the item shows and how, with its picture named by `id`.
std::uint64_t Signature(const DrawItem& it, std::uint64_t id) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&](std::uint64_t v) { h = Mix(h, v); };
  auto mixf = [&](float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    mix(u);
  };
  mix(id);
  mix(std::uint64_t(it.srcW));
  // An upright item is drawn on the whole pixels of its box, the same at any
  // angle within a hundredth of a degree: a face turned back under its
  // turning parent keeps such a remainder, and a size a hair off its own,
  // a little different every frame.
  if (Upright(it) && !it.flipY) {
    const PixelBox b = UprightBox(it);
    mix(std::uint64_t(std::uint32_t(b.x0)) << 32 | std::uint32_t(b.y0));
    mix(std::uint64_t(std::uint32_t(b.x1)) << 32 | std::uint32_t(b.y1));
  } else {
    mixf(it.center.x), mixf(it.center.y), mixf(it.width), mixf(it.height), mixf(it.angleDeg);
  }
  mixf(it.color.r), mixf(it.color.g), mixf(it.color.b), mixf(it.color.a);
  mix(std::uint64_t(it.flipX) | std::uint64_t(it.flipY) << 1 | std::uint64_t(it.clipped) << 2);
  mix(std::uint64_t(std::uint32_t(it.clipX)) << 32 | std::uint32_t(it.clipY));
  mix(std::uint64_t(std::uint32_t(it.clipW)) << 32 | std::uint32_t(it.clipH));
  return h;
}

PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
  PixelBox r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  if (r.x1 < r.x0) r.x1 = r.x0;
  if (r.y1 < r.y0) r.y1 = r.y0;
  return r;
}

bool Empty(const PixelBox& b) { return b.x1 <= b.x0 || b.y1 <= b.y0; }

// The pixels an item can touch, its clip included, within the frame.
PixelBox Reach(const DrawItem& it, int width, int height) {
  PixelBox b;
  if (Upright(it)) {
    b = UprightBox(it);
  } else {
    const float a = it.angleDeg * kDegToRad;
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const float hw = (it.width * c + it.height * s) * 0.5f + 1.0f,
                hh = (it.width * s + it.height * c) * 0.5f + 1.0f;
    b = {int(std::floor(it.center.x - hw)), int(std::floor(it.center.y - hh)),
         int(std::ceil(it.center.x + hw)), int(std::ceil(it.center.y + hh))};
  }
  if (it.clipped) b = Intersect(b, {it.clipX, it.clipY, it.clipX + it.clipW, it.clipY + it.clipH});
  return Intersect(b, {0, 0, width, height});
}

struct Solid {
  pixman_image_t* image;
  explicit Solid(const pixman_color_t& c) : image(pixman_image_create_solid_fill(&c)) {}
  ~Solid() {
    if (image) pixman_image_unref(image);
  }
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;
};

// Whether every pixel is fully opaque: such a picture is copied, not blended.
bool AllOpaque(const Image& img) {
  for (std::uint32_t p : img.pixels)
    if ((p >> 24) != 0xFFu) return false;
  return true;
}

void SetTransform(pixman_image_t* image, const pixman_f_transform& f) {
  pixman_transform_t t;
  pixman_transform_from_pixman_f_transform(&t, &f);
  pixman_image_set_transform(image, &t);
}

// Destination pixel to picture for a turned item: undo the move, the turn
// (clockwise on screen), the size and the mirrors. `origin` is where the
// destination's (0, 0) lies on the screen.
pixman_f_transform TurnTransform(const DrawItem& it, int sw, int sh, Vec2 origin) {
  const double ang = double(it.angleDeg) * kDegToRad, c = std::cos(ang), s = std::sin(ang);
  const double kx = double(sw) / it.width * (it.flipX ? -1.0 : 1.0);
  const double ky = double(sh) / it.height * (it.flipY ? -1.0 : 1.0);
  const double cx = it.center.x - origin.x, cy = it.center.y - origin.y;
  pixman_f_transform f;
  pixman_f_transform_init_identity(&f);
  f.m[0][0] = c * kx, f.m[0][1] = s * kx;
  f.m[1][0] = -s * ky, f.m[1][1] = c * ky;
  f.m[0][2] = sw * 0.5 - (f.m[0][0] * cx + f.m[0][1] * cy);
  f.m[1][2] = sh * 0.5 - (f.m[1][0] * cx + f.m[1][1] * cy);
  return f;
}

// How a stretch is filtered: by the nearest pixel (a picture on the move),
// bilinear, or, for a reduction, averaging every source pixel under each
// frame pixel, so that thin strokes neither vanish nor flicker.
enum class Filter { Rough, Bilinear, Reduce };

// Sets `src` (sw x sh) to be stretched, mirrored when the item is, over `at`.
void Stretch(pixman_image_t* src, const DrawItem& it, int sw, int sh, const PixelBox& at,
             Filter filter = Filter::Bilinear) {
  pixman_f_transform f;
  pixman_f_transform_init_identity(&f);
  const double kx = double(sw) / (at.x1 - at.x0), ky = double(sh) / (at.y1 - at.y0);
  if (it.flipX) {
    f.m[0][0] = -kx;
    f.m[0][2] = at.x1 * kx;
  } else {
    f.m[0][0] = kx;
    f.m[0][2] = -at.x0 * kx;
  }
  f.m[1][1] = ky;
  f.m[1][2] = -at.y0 * ky;
  SetTransform(src, f);
  if (filter == Filter::Reduce) {
    int n = 0;
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
        &n, pixman_double_to_fixed(std::max(kx, 1.0)), pixman_double_to_fixed(std::max(ky, 1.0)),
        PIXMAN_KERNEL_LINEAR, PIXMAN_KERNEL_LINEAR, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 2, 2);
    if (params) {
      pixman_image_set_filter(src, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n);
      std::free(params);
    } else {
      pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }
  } else {
    pixman_image_set_filter(src, filter == Filter::Rough ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                            nullptr, 0);
  }
  // The edge pixels are held, as a stretch of the picture would hold them.
  pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
}

// The size of a turned item's picture: its box, whole pixels, a pixel spare around.
void TurnedSize(const DrawItem& it, int& w, int& h) {
  const float a = it.angleDeg * kDegToRad;
  const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
  w = int(std::ceil(it.width * c + it.height * s)) + 2;
  h = int(std::ceil(it.width * s + it.height * c)) + 2;
}

// The key of a picture stretched to w x h once (reduced finely or not).
std::uint64_t StretchKey(const DrawItem& it, int sw, int w, int h, bool reduced) {
  std::uint64_t key = it.textureId * 0x9e3779b97f4a7c15ull ^ 0x5354524554434845ull;
  for (std::uint64_t v : {std::uint64_t(sw), std::uint64_t(w), std::uint64_t(h), std::uint64_t(it.flipX),
                          std::uint64_t(reduced)})
    key = Mix(key, v);
  return key;
}

// Pictures smaller than this many pixels are not searched for a flat middle.
constexpr int kInnerArea = 128 * 128;

// The flat middle of a picture: the run of the middle pixel's colour along
// the middle row, widened up and down over every row holding the same run.
// For a rounded rectangle of one colour that is all but its rounded ends.
template <typename K>
void FindInner(const Image& img, K& k) {
  k.inner = {};
  if (img.width * img.height < kInnerArea) return;
  const int w = img.width, cy = img.height / 2;
  const std::uint32_t* row = img.pixels.data() + std::size_t(cy) * std::size_t(w);
  const std::uint32_t p = row[w / 2];
  if ((p >> 24) == 0) return;  // a clear middle is left to the blend
  int x0 = w / 2, x1 = w / 2 + 1;
  while (x0 > 0 && row[x0 - 1] == p) --x0;
  while (x1 < w && row[x1] == p) ++x1;
  auto same = [&](int y) {
    const std::uint32_t* r = img.pixels.data() + std::size_t(y) * std::size_t(w);
    return std::all_of(r + x0, r + x1, [&](std::uint32_t q) { return q == p; });
  };
  int y0 = cy, y1 = cy + 1;
  while (y0 > 0 && same(y0 - 1)) --y0;
  while (y1 < img.height && same(y1)) ++y1;
  if ((x1 - x0) * (y1 - y0) * 2 < w * img.height) return;  // too little to be worth a rectangle of its own
  k.inner = {x0, y0, x1, y1};
  k.innerPixel = p;
}

// Whether every pixel of p[0, n) is fully opaque; sixteen at a time, as a
// picture turned every frame is looked over every frame.
bool RunOpaque(const std::uint32_t* p, int n) {
  std::uint32_t all = 0xFFFFFFFFu;
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    std::uint32_t some = 0xFFFFFFFFu;
    for (int k = 0; k < 16; ++k) some &= p[i + k];
    all &= some;
    if ((all >> 24) != 0xFFu) return false;
  }
  for (; i < n; ++i) all &= p[i];
  return (all >> 24) == 0xFFu;
}

// The opaque middle of a picture, found as the flat middle is but by alpha
// alone: what lies under it where it lands need not be drawn. The boxes'
// widths nest about the middle column, so each row is read from the
// narrowest box still growing outwards, and no further than it holds.
SolidBoxes FindSolid(const Image& img) {
  SolidBoxes out;
  if (img.width * img.height < kInnerArea) return out;
  const int w = img.width, h = img.height, cx = w / 2, cy = h / 2;
  const std::uint32_t* middle = img.pixels.data() + std::size_t(cy) * std::size_t(w);
  if ((middle[cx] >> 24) != 0xFFu) return out;
  int mx0 = cx, mx1 = cx + 1;
  while (mx0 > 0 && (middle[mx0 - 1] >> 24) == 0xFFu) --mx0;
  while (mx1 < w && (middle[mx1] >> 24) == 0xFFu) ++mx1;
  // The widths tried: the whole run, then narrower about the middle column
  // (a disc's run at 15, 30 .. 75 degrees from the middle row).
  constexpr int kTried = 6;
  constexpr double kShare[kTried] = {1.0, 0.966, 0.866, 0.707, 0.5, 0.259};
  int x0[kTried], x1[kTried];
  for (int i = 0; i < kTried; ++i) {
    const int half = std::max(1, int(std::min(cx - mx0, mx1 - cx) * kShare[i]));
    x0[i] = i == 0 ? mx0 : cx - half;
    x1[i] = i == 0 ? mx1 : cx + half;
  }
  int y0[kTried], y1[kTried];
  for (int side = 0; side < 2; ++side) {
    // Up, then down: box i grows while each next row holds [x0[i], x1[i]).
    int open = kTried;  // how many still grow: where one stops, so do the wider ones
    bool grows[kTried];
    for (int i = 0; i < kTried; ++i) grows[i] = true, (side == 0 ? y0[i] : y1[i]) = side == 0 ? cy : cy + 1;
    for (int y = side == 0 ? cy - 1 : cy + 1; open > 0 && y >= 0 && y < h; y += side == 0 ? -1 : 1) {
      const std::uint32_t* row = img.pixels.data() + std::size_t(y) * std::size_t(w);
      int read0 = cx, read1 = cx;  // what is read of the row, all opaque
      for (int i = kTried - 1; i >= 0; --i) {
        if (!grows[i]) continue;
        const bool holds = RunOpaque(row + x0[i], read0 - x0[i]) && RunOpaque(row + read1, x1[i] - read1);
        if (!holds) {
          // Neither this box nor any wider one reaches this row.
          for (int j = i; j >= 0; --j) grows[j] = false;
          break;
        }
        read0 = x0[i], read1 = x1[i];
        (side == 0 ? y0[i] : y1[i]) = side == 0 ? y : y + 1;
      }
      open = 0;
      for (int i = 0; i < kTried; ++i) open += grows[i];
    }
  }
  for (int i = 0; i < kTried; ++i) {
    const PixelBox b{x0[i], y0[i], x1[i], y1[i]};
    // A box within one found before adds nothing.
    bool inside = false;
    for (int j = 0; j < out.n; ++j)
      inside = inside || (b.x0 >= out.box[j].x0 && b.x1 <= out.box[j].x1 && b.y0 >= out.box[j].y0 &&
                          b.y1 <= out.box[j].y1);
    if (!inside) out.box[out.n++] = b;
  }
  return out;
}

// The opaque boxes a picture's maker named, within the picture.
SolidBoxes GivenSolid(const Image& img) {
  SolidBoxes out;
  for (const std::array<int, 4>& b : img.solidBoxes) {
    const PixelBox box = Intersect({b[0], b[1], b[2], b[3]}, {0, 0, img.width, img.height});
    if (!Empty(box) && out.n < kSolidBoxes) out.box[out.n++] = box;
  }
  return out;
}

// Covers (and opaque middles) this small are not worth a cut of their own.
constexpr int kCoverArea = 64 * 64;

// Where an upright item lands fully opaque on the frame: its picture's
// opaque middle `solid` where it lands, less a margin for the filter's reach.
PixelBox SolidOnFrame(const DrawItem& it, const PixelBox& solid) {
  const int sw = (it.srcW > 0 && it.srcW < it.image->width) ? it.srcW : it.image->width,
            sh = it.image->height;
  const PixelBox s = Intersect(solid, {0, 0, sw, sh});
  if (Empty(s)) return {};
  const PixelBox at = UprightBox(it);
  const int w = at.x1 - at.x0, h = at.y1 - at.y0;
  if (w <= 0 || h <= 0) return {};
  if (w == sw && h == sh && !it.flipX) return {at.x0 + s.x0, at.y0 + s.y0, at.x0 + s.x1, at.y0 + s.y1};
  // A destination pixel samples about its middle's place on the picture,
  // a filter's reach around it (at most a pixel and a reduction's width).
  const double kx = double(sw) / w, ky = double(sh) / h;
  const double rx = 1.5 + std::max(kx, 1.0), ry = 1.5 + std::max(ky, 1.0);
  const int ix0 = it.flipX ? sw - s.x1 : s.x0, ix1 = it.flipX ? sw - s.x0 : s.x1;
  const PixelBox c{at.x0 + int(std::ceil((ix0 + rx) / kx - 0.5)),
                   at.y0 + int(std::ceil((s.y0 + ry) / ky - 0.5)),
                   at.x0 + int(std::floor((ix1 - rx) / kx - 0.5)) + 1,
                   at.y0 + int(std::floor((s.y1 - ry) / ky - 0.5)) + 1};
  return Empty(c) ? PixelBox{} : c;
}

// The parts of `box` around `inner` (within it): above, below, left, right.
std::array<PixelBox, 4> Around(const PixelBox& box, const PixelBox& inner) {
  return {PixelBox{box.x0, box.y0, box.x1, inner.y0}, PixelBox{box.x0, inner.y1, box.x1, box.y1},
          PixelBox{box.x0, inner.y0, inner.x0, inner.y1}, PixelBox{inner.x1, inner.y0, box.x1, inner.y1}};
}

// Where an upright item's flat middle `inner` lands on the frame: the pixels
// every sample of whose filter is of the middle's one colour.
PixelBox FlatOnFrame(const DrawItem& it, const PixelBox& inner) {
  const int sw = it.image->width, sh = it.image->height;
  const PixelBox at = UprightBox(it);
  const int w = at.x1 - at.x0, h = at.y1 - at.y0;
  if (w <= 0 || h <= 0) return {};
  const double kx = double(sw) / w, ky = double(sh) / h;
  const int ix0 = it.flipX ? sw - inner.x1 : inner.x0, ix1 = it.flipX ? sw - inner.x0 : inner.x1;
  return {at.x0 + int(std::ceil((ix0 + 1.5) / kx - 0.5)), at.y0 + int(std::ceil((inner.y0 + 1.5) / ky - 0.5)),
          at.x0 + int(std::floor((ix1 - 1.5) / kx - 0.5)) + 1,
          at.y0 + int(std::floor((inner.y1 - 1.5) / ky - 0.5)) + 1};
}

// A flat colour c (premultiplied, its alpha 255 - k) laid over an opaque
// pixel p: c + p * k / 255 for each colour, rounded as pixman rounds a
// blend. The sum never passes 255, as each colour of c is at most its alpha.
inline std::uint32_t Darken(std::uint32_t p, std::uint32_t k, std::uint32_t c) {
  std::uint32_t rb = (p & 0xFF00FFu) * k + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  std::uint32_t g = (p & 0xFF00u) * k + 0x8000u;
  g = ((g + ((g >> 8) & 0xFF00u)) >> 8) & 0xFF00u;
  return (0xFF000000u | rb | g) + (c & 0x00FFFFFFu);
}

// Darken on four pixels at once; `c` holds the colour in each lane.
inline __m128i Darken4(__m128i p, __m128i k, __m128i c) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80);
  auto mul = [&](__m128i x) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, k), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  const __m128i lo = mul(_mm_unpacklo_epi8(p, zero)), hi = mul(_mm_unpackhi_epi8(p, zero));
  return _mm_add_epi8(_mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(0xFF000000u))), c);
}

// A row of n pixels read from `at(i)`, the colour c with alpha 255 - k laid over them.
template <typename At>
void DarkenRow(std::uint32_t* out, int n, std::uint32_t k, std::uint32_t c, At at) {
  const __m128i kk = _mm_set1_epi16(short(k)), cc = _mm_set1_epi32(int(c & 0x00FFFFFFu));
  int x = 0;
  for (; x + 4 <= n; x += 4)
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(out + x),
        Darken4(_mm_setr_epi32(int(at(x)), int(at(x + 1)), int(at(x + 2)), int(at(x + 3))), kk, cc));
  for (; x < n; ++x) out[x] = Darken(at(x), k, c);
}

}  // namespace

struct Compositor::Impl {
  int width, height, tilesX, tilesY;
  std::vector<std::uint32_t> pixels;
  pixman_image_t* frame = nullptr;
  pixman_region32_t region;  // what this draw paints
  pixman_region32_t* paint =
      &region;  // what the item being drawn may paint: the region less what later items hide
  std::vector<std::uint64_t> tiles;
  std::vector<std::uint64_t> lastTiles;
  bool haveFrame = false;
  Color lastBackground;
  std::vector<PixelBox> boxes;
  std::vector<PixelBox> reach;
  struct Known {
    bool opaque;
    bool uniform;  // every pixel the same: drawn as a flat rectangle
    std::uint32_t pixel;
    std::uint64_t lastFrame;
    // A box of the picture all of the one colour `innerPixel` (a shade's
    // middle): where it lands, stretched, it is drawn as a flat rectangle.
    PixelBox inner;
    std::uint32_t innerPixel = 0;
    SolidBoxes solid;  // every pixel of each fully opaque
  };
  std::unordered_map<std::uint64_t, Known> known;  // by texture id: nothing but a flag is kept
  std::uint64_t frameCount = 0;
  // Pictures turned or tinted are turned (tinted) once into a picture of
  // their own and then laid down as they are, as upright ones are: one pass
  // through pixman's general path and then its quick blend, instead of the
  // general path on every draw. Kept while drawn in frame after frame (a
  // pile of chips lying every which way, a coloured glow); one made for a
  // single frame (a turn on the move) goes two frames later. Bounded in
  // bytes, and only so many made in one frame.
  enum class Budget : char { Turns, Reduced, Steady };
  struct Turned {
    Image picture;
    std::uint64_t madeFrame, lastFrame;
    Budget budget = Budget::Turns;
  };
  std::unordered_map<std::uint64_t, Turned> turned;
  std::size_t turnedBytes = 0;
  std::size_t madeThisFrame = 0;
  Image scratch;  // a turned or tinted picture made for one draw
  // The memory of turns let go, for the next ones (bounded).
  std::vector<std::vector<std::uint32_t>> spares;
  std::size_t spareBytes = 0;
  static constexpr std::size_t kSpareBytes = 4u << 20;
  static constexpr std::size_t kMadePerFrame = 1u << 20;
  static constexpr std::size_t kSmallBytes = 64u << 10;
  static constexpr std::size_t kTurnedBytes = 12u << 20;
  // Away from the reference size each picture is drawn scaled, and one
  // drawn smaller is reduced once, finely, into a picture of its size on the
  // frame, kept while it is drawn at that size; bounded apart from the turns,
  // as a few such pictures (a felt, a page) are large.
  std::size_t reducedBytes = 0;
  std::size_t reducedThisFrame = 0;
  static constexpr std::size_t kReducedBytes = 32u << 20;
  static constexpr std::size_t kReducedPerFrame = 12u << 20;
  // A large picture stretched to the size it had the frame before (a page
  // of a strip moving at its smallest) is stretched once and kept while it
  // moves at that size: then it is a blend a frame, not a filtered stretch.
  std::size_t steadyBytes = 0;
  static constexpr std::size_t kSteadyBytes = 8u << 20;
  std::size_t& BytesOf(Budget b) {
    return b == Budget::Turns ? turnedBytes : b == Budget::Reduced ? reducedBytes : steadyBytes;
  }
  // The frame shows the reference screen at `scale`: every item's place and
  // size are multiplied by it before it is drawn. At 1 the list is drawn as
  // it comes, with the filters it always had.
  float scale = 1.0f;
  bool fine = false;
  DrawList scaled;

  Impl(int w, int h, float s)
      : width(w),
        height(h),
        tilesX((w + kTile - 1) / kTile),
        tilesY((h + kTile - 1) / kTile),
        pixels(std::size_t(w) * std::size_t(h), 0xFF000000u),
        scale(s),
        fine(s != 1.0f) {
    frame = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, pixels.data(), w * 4);
    pixman_region32_init(&region);
    pixman_region32_init(&underValid);
  }
  ~Impl() {
    pixman_region32_fini(&region);
    pixman_region32_fini(&underValid);
    if (underImage) pixman_image_unref(underImage);
    if (frame) pixman_image_unref(frame);
  }
  // Copies `area` between the frame and the kept under-layer.
  void CopyUnder(pixman_region32_t* area, bool toFrame) {
    pixman_image_t* from = toFrame ? underImage : frame;
    pixman_image_t* to = toFrame ? frame : underImage;
    pixman_image_set_clip_region32(to, area);
    pixman_box32_t e = *pixman_region32_extents(area);
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, e.x1, e.y1, 0, 0, e.x1, e.y1, e.x2 - e.x1,
                             e.y2 - e.y1);
    pixman_image_set_clip_region32(to, nullptr);
  }
  // Whether `it` is a picture laid down as it is, with a plain blend: drawn
  // one to one, upright, neither tinted nor faded nor cut.
  bool LaidAsItIs(const engine::DrawItem& it) {
    if (!PaintsAsItIs(it) || it.image->paint) return false;
    const Known& k = Know(it);
    return !k.uniform && !k.opaque;
  }
  bool PaintsAsItIs(const engine::DrawItem& it) const {
    if (!it.image || it.image->empty() || !Upright(it) || it.flipX || it.flipY) return false;
    if (it.srcW > 0 && it.srcW < it.image->width) return false;
    if (ToByte(it.color.r) != 255 || ToByte(it.color.g) != 255 || ToByte(it.color.b) != 255 ||
        ToByte(it.color.a) != 255)
      return false;
    const PixelBox at = UprightBox(it);
    return at.x1 - at.x0 == it.image->width && at.y1 - at.y0 == it.image->height;
  }
  // A painted picture laid as it is, within `box` and the paint region:
  // painted straight into the frame where it is opaque, elsewhere painted
  // aside a few rows at a time and blended.
  void PaintStraight(const engine::DrawItem& it, const PixelBox& box) {
    const Image& img = *it.image;
    const PixelBox at = UprightBox(it);
    pixman_region32_t area, solid;
    pixman_region32_init_rect(&area, box.x0, box.y0, unsigned(box.x1 - box.x0), unsigned(box.y1 - box.y0));
    pixman_region32_intersect(&area, &area, paint);
    if (!img.shownBoxes.empty()) {
      // Nothing to paint where it is clear.
      std::vector<pixman_box32_t> shown;
      for (const std::array<int, 4>& b : img.shownBoxes)
        shown.push_back({at.x0 + b[0], at.y0 + b[1], at.x0 + b[2], at.y0 + b[3]});
      pixman_region32_t where;
      pixman_region32_init_rects(&where, shown.data(), int(shown.size()));
      pixman_region32_intersect(&area, &area, &where);
      pixman_region32_fini(&where);
    }
    const Known& k = Know(it);
    pixman_box32_t boxes[kSolidBoxes];
    int nSolid = 0;
    for (int i = 0; i < k.solid.n; ++i)
      if (const PixelBox c = SolidOnFrame(it, k.solid.box[i]); !Empty(c))
        boxes[nSolid++] = {c.x0, c.y0, c.x1, c.y1};
    pixman_region32_init_rects(&solid, boxes, nSolid);
    pixman_region32_intersect(&solid, &solid, &area);
    pixman_region32_subtract(&area, &area, &solid);
    int n = 0;
    const pixman_box32_t* r = pixman_region32_rectangles(&solid, &n);
    for (int i = 0; i < n; ++i)
      img.paint(r[i].x1 - at.x0, r[i].y1 - at.y0, r[i].x2 - at.x0, r[i].y2 - at.y0,
                pixels.data() + std::size_t(r[i].y1) * std::size_t(width) + std::size_t(r[i].x1),
                std::size_t(width));
    constexpr int kRows = 16;
    r = pixman_region32_rectangles(&area, &n);
    for (int i = 0; i < n; ++i) {
      const int w = r[i].x2 - r[i].x1;
      if (painted.size() < std::size_t(w) * kRows) painted.resize(std::size_t(w) * kRows);
      for (int y = r[i].y1; y < r[i].y2; y += kRows) {
        const int rows = std::min(kRows, r[i].y2 - y);
        img.paint(r[i].x1 - at.x0, y - at.y0, r[i].x2 - at.x0, y + rows - at.y0, painted.data(),
                  std::size_t(w));
        for (int k2 = 0; k2 < rows; ++k2) {
          std::uint32_t* d = pixels.data() + std::size_t(y + k2) * std::size_t(width) + std::size_t(r[i].x1);
          OverRow(painted.data() + std::size_t(k2) * std::size_t(w), d, d, w);
        }
      }
    }
    pixman_region32_fini(&area);
    pixman_region32_fini(&solid);
  }
  std::vector<std::uint32_t> painted;  // a painted picture's rows, before they are blended
  // Painted pictures painted whole (drawn other than as they are), by
  // texture, the last frame's and this one's: a picture drawn again as it
  // was (a wheel at rest in a window whose art is drawn at a detail of its
  // own) is not painted again; a new one is painted into the memory of one
  // the last frames let go.
  std::unordered_map<std::uint64_t, ImagePtr> wholeOf, lastWholeOf;
  std::vector<std::shared_ptr<Image>> wholes;
  ImagePtr PaintedWhole(const engine::DrawItem& it) {
    const Image& img = *it.image;
    if (auto kept = wholeOf.find(it.textureId); kept != wholeOf.end()) return kept->second;
    if (auto kept = lastWholeOf.find(it.textureId); kept != lastWholeOf.end())
      return wholeOf[it.textureId] = kept->second;
    std::shared_ptr<Image> whole;
    for (std::shared_ptr<Image>& w : wholes)
      if (w.use_count() == 1 && w->width == img.width && w->height == img.height) whole = w;
    if (!whole) {
      if (wholes.size() >= 3) wholes.erase(wholes.begin());
      whole = wholes.emplace_back(std::make_shared<Image>(img.width, img.height));
    }
    whole->detail = img.detail;
    whole->solidBoxes = img.solidBoxes;
    whole->shownBoxes = img.shownBoxes;
    // What it says of how it changed holds for its whole painting too.
    whole->lineage = img.lineage;
    whole->version = img.version;
    whole->changed = img.changed;
    wholeOf[it.textureId] = whole;
    img.paint(0, 0, img.width, img.height, whole->pixels.data(), std::size_t(img.width));
    return whole;
  }
  // Blends `it` (laid as it is) over the kept under-layer straight into the
  // frame within `area`: one pass where a copy and then a blend would be two,
  // with the same pixels (pixman's over: s + d·(255 − sa)/255, rounded).
  void BlendOverUnder(const engine::DrawItem& it, pixman_region32_t* area) {
    const PixelBox at = UprightBox(it);
    const Image& img = *it.image;
    int n = 0;
    const pixman_box32_t* rects = pixman_region32_rectangles(area, &n);
    for (int r = 0; r < n; ++r) {
      const pixman_box32_t& b = rects[r];
      for (int y = b.y1; y < b.y2; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(width) + std::size_t(b.x1);
        OverRow(
            img.pixels.data() + std::size_t(y - at.y0) * std::size_t(img.width) + std::size_t(b.x1 - at.x0),
            under.data() + row, pixels.data() + row, b.x2 - b.x1);
      }
    }
  }
  void ForgetUnder() {
    pixman_region32_clear(&underValid);
    if (underImage) pixman_image_unref(underImage);
    underImage = nullptr;
    std::vector<std::uint32_t>().swap(under);
  }

  const Known& Know(const DrawItem& it) {
    auto [entry, made] = known.try_emplace(it.textureId, Known{false, false, 0, frameCount, {}, 0, {}});
    if (made && it.image->paint) {
      // Made as it is drawn: only what its maker says of it is known.
      entry->second.solid = GivenSolid(*it.image);
    } else if (made) {
      const std::vector<std::uint32_t>& px = it.image->pixels;
      entry->second.opaque = AllOpaque(*it.image);
      entry->second.pixel = px.front();
      entry->second.uniform =
          std::all_of(px.begin(), px.end(), [&](std::uint32_t p) { return p == px.front(); });
      if (!entry->second.uniform) FindInner(*it.image, entry->second);
      if (entry->second.opaque)
        entry->second.solid = {{{0, 0, it.image->width, it.image->height}}, 1};
      else if (!entry->second.uniform)
        entry->second.solid = it.image->solidBoxes.empty() ? FindSolid(*it.image) : GivenSolid(*it.image);
    }
    entry->second.lastFrame = frameCount;
    return entry->second;
  }
  bool Opaque(const DrawItem& it) { return Know(it).opaque; }

  // Made from `source`, sw of its columns (the item's picture, or one made from it).
  const Image& Rendition(std::uint64_t key, const Image& source, int sw, int w, int h,
                         const std::function<void(pixman_image_t* src)>& place,
                         pixman_image_t* mask = nullptr, Budget budget = Budget::Turns);
  // The same, its pixels written by `make` into a clear picture of w x h.
  const Image& Rendition(std::uint64_t key, int w, int h, const std::function<void(Image& target)>& make,
                         Budget budget = Budget::Turns);
  // Whether a reduced picture of `bytes` is kept or can be made now.
  bool KeepsReduced(std::uint64_t key, std::size_t bytes) const {
    return turned.count(key) ||
           (reducedBytes + bytes <= kReducedBytes && reducedThisFrame + bytes <= kReducedPerFrame);
  }
  const DrawList& Scaled(const DrawList& list);
  // Whether a picture of sw x sh drawn at w x h is reduced enough to be
  // averaged, not sampled (by a fifth or more: less, bilinear loses nothing).
  bool Reduces(int w, int h, int sw, int sh) const { return fine && (w * 5 < sw * 4 || h * 5 < sh * 4); }
  struct Placed {
    const Image* image;
    int x, y;  // its top-left corner on the frame
  };
  Placed TurnedPicture(const engine::DrawItem& it, int sw, int sh);
  void ForgetTurns();
  void ChangedBoxes(const DrawList& list, bool incremental);
  // Pictures changed in place (by lineage): the version drawn this frame
  // and the last.
  std::unordered_map<std::uint64_t, std::uint64_t> versions, lastVersions;
  std::vector<PixelBox> parts;  // where such pictures changed, on the frame
  bool ChangedParts(const engine::DrawItem& it, const PixelBox& reach, std::vector<PixelBox>& out) const;
  void Cover(const engine::DrawItem& it, const PixelBox& reach, std::vector<PixelBox>& out);
  // Where the largest of its picture's opaque boxes lands.
  PixelBox SolidAt(const engine::DrawItem& it, const Known& k) const {
    return SolidOnFrame(it, k.solid.Largest());
  }
  void DrawItem(const engine::DrawItem& it, const PixelBox& reach);
  void DrawRect(const engine::DrawItem& it, const PixelBox& box);
  void DrawPicture(const engine::DrawItem& it, PixelBox box);
  void Lay(pixman_image_t* src, const PixelBox& box, int srcX, int srcY, bool copy, std::uint32_t ta);
  // Big pictures whose size changed since the last frame (a strip scaling
  // its pages as it moves) are stretched by the nearest pixel, which costs
  // half the filtered stretch; drawn so, they count as changed, so the
  // frame after they stop draws them filtered again. Away from the
  // reference size, smaller pictures changing size (a card turning over)
  // are followed too: they are stretched as they are laid down until they
  // rest, not reduced anew into a picture of each size they pass.
  struct Sized {
    float w, h;
  };
  std::unordered_map<std::uint64_t, Sized> sizes, lastSizes;  // by texture id and how often drawn so far
  enum Resize : char { Resting, Resizing, Rough, Steady };
  std::vector<char> rough;  // per item of the list drawn
  // Each item's signature this frame and the last (0: off the frame).
  std::vector<std::uint64_t> sigs, lastSigs;
  // What lies under the items that change, kept once composited: while
  // the items under them stay as they were (a popup's dim over a still
  // menu, its wheel turning), the frame takes those pixels from here
  // instead of drawing those items again. `underValid` is where it holds
  // the background and the still items composited whole, for the still
  // part whose count and signatures hash to `underKey`.
  std::vector<std::uint32_t> under;
  pixman_image_t* underImage = nullptr;
  pixman_region32_t underValid;
  std::uint64_t underKey = 0;                   // and the still part of the last frame drawn
  std::uint64_t underUsed = 0;                  // the frame it was last of use
  static constexpr std::size_t kUnderFrom = 2;  // items in the still part at least
  char roughNow = Resting;
  // A dark shade drawn next over the item being drawn (a page's dimming
  // overlay): where its flat middle lands, its alpha and its colour
  // (premultiplied). The item darkens its own opaque pixels there
  // (shadeMade), and the shade, drawn next, skips them (shadeDone).
  PixelBox shadeBox, shadeMade, shadeDone;
  std::uint32_t shadeAlpha = 0, shadeColor = 0;
  void LookAtShade(const engine::DrawItem& next);
  void CopyDarkened(const PixelBox& dark, const std::uint32_t* bits, int bitsW, int bitsH, int bitsStride,
                    const PixelBox& box, int srcX, int srcY, const engine::DrawItem& it, bool stretched,
                    const PixelBox& at);
};

// Where a picture changed in place lands on the frame, a filter's reach
// around each box it names (false: not known, or in too many pieces).
bool Compositor::Impl::ChangedParts(const engine::DrawItem& it, const PixelBox& reach,
                                    std::vector<PixelBox>& out) const {
  const Image& img = *it.image;
  if (img.changed.empty() || !Upright(it) || it.flipX || it.flipY || (it.srcW && it.srcW != img.width) ||
      img.empty())
    return false;
  constexpr std::size_t kMostPieces = 4096;
  if (img.changed.size() > kMostPieces) return false;
  if (PaintsAsItIs(it)) {
    // Laid pixel for pixel: a changed pixel changes that pixel of the frame alone.
    const PixelBox at = UprightBox(it);
    for (const std::array<int, 4>& c : img.changed)
      if (const PixelBox b = Intersect({at.x0 + c[0], at.y0 + c[1], at.x0 + c[2], at.y0 + c[3]}, reach); !Empty(b))
        out.push_back(b);
    return true;
  }
  // Stretched, a changed pixel is filtered into its neighbours too.
  const double sx = double(it.width) / img.width, sy = double(it.height) / img.height;
  const double ox = it.center.x - it.width * 0.5, oy = it.center.y - it.height * 0.5;
  constexpr int kReach = 2;
  for (const std::array<int, 4>& c : img.changed) {
    const PixelBox b =
        Intersect({int(std::floor(ox + c[0] * sx)) - kReach, int(std::floor(oy + c[1] * sy)) - kReach,
                   int(std::ceil(ox + c[2] * sx)) + kReach, int(std::ceil(oy + c[3] * sy)) + kReach},
                  reach);
    if (!Empty(b)) out.push_back(b);
  }
  return true;
}

// Tiles whose items (or their order) changed since the last draw, as boxes:
// runs of changed tiles in a row, merged with the same run of the row above.
void Compositor::Impl::ChangedBoxes(const DrawList& list, bool incremental) {
  tiles.assign(std::size_t(tilesX * tilesY), 0x9e3779b97f4a7c15ull);
  reach.clear();
  rough.clear();
  sizes.clear();
  sigs.clear();
  for (const engine::DrawItem& it : list.items) {
    const PixelBox b = Reach(it, width, height);
    reach.push_back(b);
    rough.push_back(0);
    sigs.push_back(0);
    if (Empty(b)) continue;
    std::uint64_t roughly = 0;  // marks an item drawn roughly while it resizes
    const float area = it.width * it.height;
    if (incremental && it.image && !it.image->empty() && Upright(it) &&
        (area >= float(kRoughArea) || (fine && area * 4 > float(kSmallBytes))) &&
        (std::lround(it.width) != it.image->width || std::lround(it.height) != it.image->height)) {
      std::uint64_t key = it.textureId * 0x9e3779b97f4a7c15ull;
      while (sizes.count(key)) ++key;
      sizes[key] = {it.width, it.height};
      auto last = lastSizes.find(key);
      if (last != lastSizes.end() && (last->second.w != it.width || last->second.h != it.height)) {
        rough.back() = area >= float(kRoughArea) ? Rough : Resizing;
        roughly = 0x524f554748ull;
      } else {
        rough.back() = Steady;
      }
    }
    // A picture changed in place is named by its lineage in the tiles, and
    // drawn again only where it says it changed since the version drawn
    // last (all of it, if that was not the one before).
    const Image* img = it.image.get();
    const bool inPlace = img && img->lineage;
    const std::uint64_t tileSig = Signature(it, inPlace ? img->lineage : it.textureId) ^ roughly;
    std::uint64_t sig = tileSig;
    if (inPlace) {
      versions[img->lineage] = img->version;
      const auto last = lastVersions.find(img->lineage);
      const bool same = last != lastVersions.end() && last->second == img->version;
      const bool next = last != lastVersions.end() && last->second + 1 == img->version;
      if (!same && !(next && ChangedParts(it, b, parts))) parts.push_back(b);
      sig = Mix(tileSig, img->version);
    }
    sigs.back() = sig;
    for (int ty = b.y0 / kTile; ty <= (b.y1 - 1) / kTile; ++ty)
      for (int tx = b.x0 / kTile; tx <= (b.x1 - 1) / kTile; ++tx) {
        std::uint64_t& t = tiles[std::size_t(ty * tilesX + tx)];
        t = Mix(t, tileSig);
      }
  }
  std::swap(versions, lastVersions);
  versions.clear();
  const bool all = !incremental || !haveFrame || !(lastBackground == list.background);
  boxes.clear();
  if (all) {
    boxes.push_back({0, 0, width, height});
  } else {
    std::vector<std::uint8_t> marks(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) marks[i] = tiles[i] != lastTiles[i];
    for (const std::array<int, 4>& b : MarkedBoxes(marks.data(), tilesX, tilesY, kTile, width, height))
      boxes.push_back({b[0], b[1], b[2], b[3]});
    if (!parts.empty()) {
      // The parts of pictures changed in place, with the changed tiles, as
      // boxes that do not overlap (each is drawn on its own).
      std::vector<pixman_box32_t> pb;
      for (const PixelBox& b : boxes) pb.push_back({b.x0, b.y0, b.x1, b.y1});
      for (const PixelBox& b : parts) pb.push_back({b.x0, b.y0, b.x1, b.y1});
      pixman_region32_t all;
      pixman_region32_init_rects(&all, pb.data(), int(pb.size()));
      int n = 0;
      const pixman_box32_t* r = pixman_region32_rectangles(&all, &n);
      boxes.clear();
      for (int i = 0; i < n; ++i) boxes.push_back({r[i].x1, r[i].y1, r[i].x2, r[i].y2});
      pixman_region32_fini(&all);
    }
  }
  parts.clear();
  std::swap(tiles, lastTiles);
  std::swap(sizes, lastSizes);
  haveFrame = true;
  lastBackground = list.background;
}

// A flat rectangle of the item's colour (straight alpha).
void Compositor::Impl::DrawRect(const engine::DrawItem& it, const PixelBox& box) {
  const std::uint32_t a = ToByte(it.color.a);
  if (a == 0) return;
  const pixman_color_t c{To16(Mul255(ToByte(it.color.r), a)), To16(Mul255(ToByte(it.color.g), a)),
                         To16(Mul255(ToByte(it.color.b), a)), To16(a)};
  Solid src(c);
  if (Upright(it)) {
    pixman_image_composite32(a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, src.image, nullptr, frame, 0, 0, 0, 0,
                             box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    return;
  }
  // Turned: two triangles, their edges smoothed.
  const float ang = it.angleDeg * kDegToRad, cs = std::cos(ang), sn = std::sin(ang);
  const float hw = it.width * 0.5f, hh = it.height * 0.5f;
  pixman_point_fixed_t p[4];
  const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  for (int i = 0; i < 4; ++i) {
    const float x = it.center.x + corners[i][0] * cs - corners[i][1] * sn;
    const float y = it.center.y + corners[i][0] * sn + corners[i][1] * cs;
    p[i] = {pixman_double_to_fixed(x), pixman_double_to_fixed(y)};
  }
  const pixman_triangle_t tris[2] = {{p[0], p[1], p[2]}, {p[0], p[2], p[3]}};
  // Limited to the item's reach through the frame's clip.
  pixman_region32_t clip;
  pixman_region32_init_rect(&clip, box.x0, box.y0, unsigned(box.x1 - box.x0), unsigned(box.y1 - box.y0));
  pixman_region32_intersect(&clip, &clip, paint);
  pixman_image_set_clip_region32(frame, &clip);
  pixman_composite_triangles(PIXMAN_OP_OVER, src.image, frame, PIXMAN_a8, 0, 0, 0, 0, 2, tris);
  pixman_image_set_clip_region32(frame, paint);
  pixman_region32_fini(&clip);
}

// Lays `src` over `box` of the frame, as it is or faded to `ta`.
void Compositor::Impl::Lay(pixman_image_t* src, const PixelBox& box, int srcX, int srcY, bool copy,
                           std::uint32_t ta) {
  const int w = box.x1 - box.x0, h = box.y1 - box.y0;
  if (ta == 255) {
    pixman_image_composite32(copy ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, src, nullptr, frame, srcX, srcY, 0, 0,
                             box.x0, box.y0, w, h);
  } else {
    Solid fade(pixman_color_t{0, 0, 0, To16(ta)});
    pixman_image_composite32(PIXMAN_OP_OVER, src, fade.image, frame, srcX, srcY, 0, 0, box.x0, box.y0, w, h);
  }
}

void Compositor::Impl::DrawPicture(const engine::DrawItem& it, PixelBox box) {
  const Image& img = *it.image;
  if (img.paint) {  // laid as it is: see Draw
    PaintStraight(it, box);
    return;
  }
  const int sw = (it.srcW > 0 && it.srcW < img.width) ? it.srcW : img.width, sh = img.height;
  const std::uint32_t tr = ToByte(it.color.r), tg = ToByte(it.color.g), tb = ToByte(it.color.b),
                      ta = ToByte(it.color.a);
  if (ta == 0) return;
  const bool coloured = tr != 255 || tg != 255 || tb != 255;
  const bool upright = Upright(it) && !it.flipY;
  const bool rough = roughNow == Rough, resizing = roughNow == Rough || roughNow == Resizing;
  // An opaque picture drawn as it is needs no blend: its alpha is left out
  // and pixman copies its rows.
  const bool copy = upright && !coloured && ta == 255 && Opaque(it);
  pixman_image_t* src =
      pixman_image_create_bits(copy ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, sw, sh,
                               const_cast<std::uint32_t*>(img.pixels.data()), img.width * 4);
  if (!src) return;
  int srcX = box.x0, srcY = box.y0;
  // What `src` reads, and how it is stretched over `stretchedAt` if it is.
  const std::uint32_t* bits = img.pixels.data();
  int bitsW = sw, bitsH = sh, bitsStride = img.width;
  std::optional<Filter> stretchFilter;
  PixelBox stretchedAt;
  if (upright) {
    // Placed on whole pixels as before; stretched (and mirrored) when its size differs.
    const PixelBox at = UprightBox(it);
    const int w = at.x1 - at.x0, h = at.y1 - at.y0;
    if (w <= 0 || h <= 0) {
      pixman_image_unref(src);
      return;
    }
    const Known& k = Know(it);
    if (k.uniform) {
      // A flat picture (a dim, a shade) is a flat rectangle at any size.
      pixman_image_unref(src);
      const std::uint32_t p = k.pixel, a = Mul255(p >> 24, ta);
      if (a == 0) return;
      const pixman_color_t c{To16(Mul255(Mul255((p >> 16) & 0xFF, tr), ta)),
                             To16(Mul255(Mul255((p >> 8) & 0xFF, tg), ta)),
                             To16(Mul255(Mul255(p & 0xFF, tb), ta)), To16(a)};
      Solid flat(c);
      pixman_image_composite32(a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, flat.image, nullptr, frame, 0, 0, 0,
                               0, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
      return;
    }
    if (coloured) {
      // A colour tint costs two composites through a mask of its own: a
      // picture tinted the same way more than once is tinted once and kept.
      std::uint64_t key = it.textureId * 0x9e3779b97f4a7c15ull ^ 0x54494e54ull;
      for (std::uint64_t v : {std::uint64_t(sw), std::uint64_t(w), std::uint64_t(h), std::uint64_t(it.flipX),
                              std::uint64_t(tr << 24 | tg << 16 | tb << 8 | ta)})
        key = Mix(key, v);
      Solid tint(pixman_color_t{To16(Mul255(tr, ta)), To16(Mul255(tg, ta)), To16(Mul255(tb, ta)), To16(ta)});
      pixman_image_set_component_alpha(tint.image, 1);
      // Reduced, it is tinted from the reduced picture, kept untinted: a
      // tint that changes (a glow pulsing) then costs no reduction a frame.
      const Image* base = it.image.get();
      int baseW = sw;
      bool stretch = w != sw || h != sh || it.flipX;
      Image held;
      if (stretch && !resizing && Reduces(w, h, sw, sh)) {
        const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
        const bool small = bytes <= kSmallBytes;
        const std::uint64_t rkey = StretchKey(it, sw, w, h, true);
        if (small || KeepsReduced(rkey, bytes)) {
          base = &Rendition(
              rkey, *it.image, sw, w, h,
              [&](pixman_image_t* s) {
                Stretch(s, it, sw, sh, {0, 0, w, h}, Filter::Reduce);
              },
              nullptr, small ? Budget::Turns : Budget::Reduced);
          if (base == &scratch) {
            held = scratch;  // the tint's own picture may be made there too
            base = &held;
          }
          baseW = w;
          stretch = false;
          key = Mix(key, 0x524544ull);
        }
      }
      const Image* t = &Rendition(
          key, *base, baseW, w, h,
          [&](pixman_image_t* s) {
            if (stretch) Stretch(s, it, sw, sh, {0, 0, w, h});
          },
          tint.image);
      {
        pixman_image_unref(src);
        src = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, const_cast<std::uint32_t*>(t->pixels.data()),
                                       w * 4);
        if (!src) return;
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, frame, box.x0 - at.x0, box.y0 - at.y0, 0, 0,
                                 box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        pixman_image_unref(src);
        return;
      }
    }
    if (w == sw && h == sh && !it.flipX) {
      srcX = box.x0 - at.x0, srcY = box.y0 - at.y0;
    } else {
      const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
      const bool reduce = !resizing && Reduces(w, h, sw, sh);
      const std::uint64_t key = StretchKey(it, sw, w, h, reduce);
      const bool small = bytes <= kSmallBytes;
      const bool steady = !small && !reduce && roughNow == Steady &&
                          (turned.count(key) || steadyBytes + bytes <= kSteadyBytes);
      if (small || (reduce && KeepsReduced(key, bytes)) || steady) {
        // A small picture at a size of its own (a chip of a pile, a rack
        // chip) is stretched once into a picture of that size; a pile of
        // a hundred chips is then a hundred plain blends.
        const Image& r = Rendition(
            key, *it.image, sw, w, h,
            [&](pixman_image_t* s) {
              Stretch(s, it, sw, sh, {0, 0, w, h}, reduce ? Filter::Reduce : Filter::Bilinear);
            },
            nullptr,
            small    ? Budget::Turns
            : steady ? Budget::Steady
                     : Budget::Reduced);
        pixman_image_unref(src);
        src = pixman_image_create_bits(copy ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, w, h,
                                       const_cast<std::uint32_t*>(r.pixels.data()), w * 4);
        if (!src) return;
        srcX = box.x0 - at.x0, srcY = box.y0 - at.y0;
        bits = r.pixels.data(), bitsW = w, bitsH = h, bitsStride = w;
      } else {
        // Stretched as it is laid down: pixman's filtered scaling is nearly
        // as quick as a plain blend, and nothing is kept per size.
        stretchFilter = rough ? Filter::Rough : Filter::Bilinear;
        stretchedAt = at;
        Stretch(src, it, sw, sh, at, *stretchFilter);
      }
    }
    if (!coloured && sw == img.width && !Empty(k.inner)) {
      // The flat middle, where every sample the filter takes is of its one
      // colour, is a flat rectangle; only the rest is stretched and blended.
      const PixelBox flat = Intersect(box, FlatOnFrame(it, k.inner));
      if (!Empty(flat)) {
        const std::uint32_t p = k.innerPixel, a = Mul255(p >> 24, ta);
        const pixman_color_t c{To16(Mul255((p >> 16) & 0xFF, ta)), To16(Mul255((p >> 8) & 0xFF, ta)),
                               To16(Mul255(p & 0xFF, ta)), To16(a)};
        Solid fill(c);
        auto paintFlat = [&](const PixelBox& f) {
          if (!Empty(f))
            pixman_image_composite32(a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, fill.image, nullptr, frame, 0,
                                     0, 0, 0, f.x0, f.y0, f.x1 - f.x0, f.y1 - f.y0);
        };
        // Where the picture under this shade darkened itself, the shade is laid already.
        const PixelBox done = Intersect(flat, shadeDone);
        if (Empty(done)) {
          paintFlat(flat);
        } else {
          for (const PixelBox& f : Around(flat, done)) paintFlat(f);
        }
        for (const PixelBox& r : Around(box, flat))
          if (!Empty(r)) Lay(src, r, srcX + (r.x0 - box.x0), srcY + (r.y0 - box.y0), copy, ta);
        pixman_image_unref(src);
        return;
      }
    }
  } else {
    // Turned once into a picture of its own, then laid down as it is; a
    // colour tint is left to the blend below.
    const Placed t = TurnedPicture(it, sw, sh);
    pixman_image_unref(src);
    src = pixman_image_create_bits(PIXMAN_a8r8g8b8, t.image->width, t.image->height,
                                   const_cast<std::uint32_t*>(t.image->pixels.data()), t.image->width * 4);
    if (!src) return;
    box = Intersect(box, {t.x, t.y, t.x + t.image->width, t.y + t.image->height});
    if (Empty(box)) {
      pixman_image_unref(src);
      return;
    }
    srcX = box.x0 - t.x, srcY = box.y0 - t.y;
  }
  const int w = box.x1 - box.x0, h = box.y1 - box.y0;
  if (!coloured && upright && !copy && ta == 255) {
    // Where the picture lands fully opaque its pixels are copied, not
    // blended: the same pixels for a third of the work.
    const PixelBox solid = Intersect(SolidAt(it, Know(it)), box);
    if (!Empty(solid) && (solid.x1 - solid.x0) * (solid.y1 - solid.y0) >= kCoverArea) {
      pixman_image_t* opaque = pixman_image_create_bits(PIXMAN_x8r8g8b8, bitsW, bitsH,
                                                        const_cast<std::uint32_t*>(bits), bitsStride * 4);
      if (opaque) {
        if (stretchFilter) Stretch(opaque, it, sw, sh, stretchedAt, *stretchFilter);
        // Under a shade's flat middle the pixels are copied darkened
        // (one pass instead of a copy and a blend); the shade skips them.
        PixelBox dark;
        if (shadeAlpha > 0 && (!stretchFilter || *stretchFilter == Filter::Rough)) {
          dark = Intersect(solid, shadeBox);
          if ((dark.x1 - dark.x0) * (dark.y1 - dark.y0) < kCoverArea) dark = {};
        }
        if (Empty(dark)) {
          Lay(opaque, solid, srcX + (solid.x0 - box.x0), srcY + (solid.y0 - box.y0), true, ta);
        } else {
          CopyDarkened(dark, bits, bitsW, bitsH, bitsStride, box, srcX, srcY, it, stretchFilter.has_value(),
                       stretchedAt);
          shadeMade = dark;
          for (const PixelBox& r : Around(solid, dark))
            if (!Empty(r)) Lay(opaque, r, srcX + (r.x0 - box.x0), srcY + (r.y0 - box.y0), true, ta);
        }
        pixman_image_unref(opaque);
        for (const PixelBox& r : Around(box, solid))
          if (!Empty(r)) Lay(src, r, srcX + (r.x0 - box.x0), srcY + (r.y0 - box.y0), false, ta);
        pixman_image_unref(src);
        return;
      }
    }
  }
  if (!coloured) {
    Lay(src, box, srcX, srcY, copy, ta);
  } else {
    // A colour mod scales the colours by the tint and the alpha by its alpha:
    // the frame is first darkened by the faded coverage, then the tinted
    // colours are added.
    Solid fade(pixman_color_t{0, 0, 0, To16(ta)});
    pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, src, fade.image, frame, srcX, srcY, 0, 0, box.x0, box.y0,
                             w, h);
    Solid tint(pixman_color_t{To16(Mul255(tr, ta)), To16(Mul255(tg, ta)), To16(Mul255(tb, ta)), To16(ta)});
    pixman_image_set_component_alpha(tint.image, 1);
    pixman_image_composite32(PIXMAN_OP_ADD, src, tint.image, frame, srcX, srcY, 0, 0, box.x0, box.y0, w, h);
  }
  pixman_image_unref(src);
}

// The picture turned or tinted as `place` sets it up, w x h: kept for the
// next frames when the budget allows, else made for this draw alone. Either
// way the same pixels, so a picture drawn in parts over several frames shows
// no seam.
const Image& Compositor::Impl::Rendition(std::uint64_t key, const Image& source, int sw, int w, int h,
                                         const std::function<void(pixman_image_t* src)>& place,
                                         pixman_image_t* mask, Budget budget) {
  return Rendition(
      key, w, h,
      [&](Image& target) {
        pixman_image_t* src =
            pixman_image_create_bits(PIXMAN_a8r8g8b8, sw, source.height,
                                     const_cast<std::uint32_t*>(source.pixels.data()), source.width * 4);
        pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, target.pixels.data(), w * 4);
        if (src && dst) {
          place(src);
          pixman_image_composite32(PIXMAN_OP_SRC, src, mask, dst, 0, 0, 0, 0, 0, 0, w, h);
        }
        if (src) pixman_image_unref(src);
        if (dst) pixman_image_unref(dst);
      },
      budget);
}

const Image& Compositor::Impl::Rendition(std::uint64_t key, int w, int h,
                                         const std::function<void(Image& target)>& make, Budget budget) {
  if (auto found = turned.find(key); found != turned.end()) {
    found->second.lastFrame = frameCount;
    return found->second.picture;
  }
  const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
  const bool keep = budget == Budget::Reduced ? KeepsReduced(key, bytes)
                    : budget == Budget::Steady
                        ? steadyBytes + bytes <= kSteadyBytes
                        : turnedBytes + bytes <= kTurnedBytes && madeThisFrame + bytes <= kMadePerFrame;
  Image* target = &scratch;
  if (keep) {
    if (budget == Budget::Reduced) reducedThisFrame += bytes;
    if (budget == Budget::Turns) madeThisFrame += bytes;
    BytesOf(budget) += bytes;
    Turned& t = turned[key];
    t.madeFrame = t.lastFrame = frameCount;
    t.budget = budget;
    target = &t.picture;
  }
  // Made in the memory of a turn gone, if one's fits (not much larger): a
  // picture turning on every frame then touches no new pages.
  const std::size_t n = std::size_t(w) * std::size_t(h);
  target->width = w, target->height = h;
  target->detail = 1.0f;
  target->solidBoxes.clear();
  if (target->pixels.capacity() < n) {
    auto best = spares.end();
    for (auto s = spares.begin(); s != spares.end(); ++s)
      if (s->capacity() >= n && s->capacity() <= 2 * n &&
          (best == spares.end() || s->capacity() < best->capacity()))
        best = s;
    if (best != spares.end()) {
      spareBytes -= best->capacity() * 4;
      target->pixels.swap(*best);
      spares.erase(best);
    }
  }
  target->pixels.assign(n, 0u);
  make(*target);
  return *target;
}

// A turned item, placed on whole pixels (its size on an eighth, its angle
// on a sixteenth of a degree): items alike share one picture wherever they
// lie, such as the chips of a pile turning as they fly (a hundred chips at
// a handful of angles are a handful of turns, not a hundred), and it is the
// same whether kept or not. Half a pixel of place is not seen on a turned
// picture, which is either moving or lying askew.
Compositor::Impl::Placed Compositor::Impl::TurnedPicture(const engine::DrawItem& it, int sw, int sh) {
  engine::DrawItem q = it;
  q.angleDeg = std::round(it.angleDeg * 16.0f) / 16.0f;
  q.width = std::round(it.width * 8.0f) / 8.0f;
  q.height = std::round(it.height * 8.0f) / 8.0f;
  const float cx = std::round(it.center.x), cy = std::round(it.center.y);
  int w, h;
  TurnedSize(q, w, h);
  const int x = int(std::floor(cx - w * 0.5f)), y = int(std::floor(cy - h * 0.5f));
  q.center = {cx - x, cy - y};
  std::uint64_t key = it.textureId * 0x9e3779b97f4a7c15ull;
  for (long long v : {(long long)sw, std::llround(q.width * 8.0f), std::llround(q.height * 8.0f),
                      std::llround(q.angleDeg * 16.0f), std::llround(q.center.x * 2.0f),
                      std::llround(q.center.y * 2.0f), (long long)(it.flipX) | (long long)(it.flipY) << 1})
    key = Mix(key, std::uint64_t(v));
  const Image& img = Rendition(key, w, h, [&](Image& target) {
    const pixman_f_transform f = TurnTransform(q, sw, sh, {0, 0});
    SampleBilinear(*it.image, sw, sh, {f.m[0][0], f.m[0][1], f.m[0][2], f.m[1][0], f.m[1][1], f.m[1][2]},
                   target);
  });
  return {&img, x, y};
}

void Compositor::Impl::ForgetTurns() {
  for (auto it = turned.begin(); it != turned.end();) {
    // One used in a single frame (a turn on the move) goes soon; one in use
    // for longer stays a few seconds after it was last drawn. A reduced
    // picture is only made for one at rest: it stays as long. A steady
    // stretch is of use while its picture keeps moving at that size.
    const Turned& t = it->second;
    const std::uint64_t life = t.budget == Budget::Steady                                ? 20u
                               : t.budget == Budget::Turns && t.lastFrame == t.madeFrame ? 2u
                                                                                         : 300u;
    if (frameCount - t.lastFrame > life) {
      BytesOf(t.budget) -= t.picture.pixels.size() * 4;
      if (t.budget == Budget::Turns && spareBytes + t.picture.pixels.capacity() * 4 <= kSpareBytes) {
        spareBytes += t.picture.pixels.capacity() * 4;
        spares.push_back(std::move(it->second.picture.pixels));
      }
      it = turned.erase(it);
    } else {
      ++it;
    }
  }
}

// The pixels an item is sure to paint fully opaque (its picture's opaque
// middle where it lands, less a margin for the filter's reach), added to
// `out`: whatever is drawn before it there is hidden.
void Compositor::Impl::Cover(const engine::DrawItem& it, const PixelBox& b, std::vector<PixelBox>& out) {
  if (Empty(b) || !Upright(it) || it.flipY || ToByte(it.color.a) != 255) return;
  if (!it.image || it.image->empty()) {  // a flat rectangle
    out.push_back(b);
    return;
  }
  if (ToByte(it.color.r) != 255 || ToByte(it.color.g) != 255 || ToByte(it.color.b) != 255) return;
  if ((b.x1 - b.x0) * (b.y1 - b.y0) < kCoverArea) return;
  const Known& k = Know(it);
  for (int i = 0; i < k.solid.n; ++i) {
    const PixelBox c = Intersect(SolidOnFrame(it, k.solid.box[i]), b);
    if (!Empty(c) && (c.x1 - c.x0) * (c.y1 - c.y0) >= kCoverArea) out.push_back(c);
  }
}

void Compositor::Impl::LookAtShade(const engine::DrawItem& next) {
  if (!next.image || next.image->empty() || !Upright(next) || next.flipY || next.clipped ||
      (next.srcW > 0 && next.srcW < next.image->width))
    return;
  if (ToByte(next.color.r) != 255 || ToByte(next.color.g) != 255 || ToByte(next.color.b) != 255) return;
  const Known& k = Know(next);
  if (k.uniform || Empty(k.inner)) return;
  const std::uint32_t ta = ToByte(next.color.a), a = Mul255(k.innerPixel >> 24, ta);
  if (a == 0 || a == 255) return;
  shadeBox = FlatOnFrame(next, k.inner);
  shadeAlpha = a;
  const std::uint32_t p = k.innerPixel;
  shadeColor = Mul255((p >> 16) & 0xFF, ta) << 16 | Mul255((p >> 8) & 0xFF, ta) << 8 | Mul255(p & 0xFF, ta);
}

void Compositor::Impl::CopyDarkened(const PixelBox& dark, const std::uint32_t* bits, int bitsW, int bitsH,
                                    int bitsStride, const PixelBox& box, int srcX, int srcY,
                                    const engine::DrawItem& it, bool stretched, const PixelBox& at) {
  const std::uint32_t k = 255 - shadeAlpha;
  // The source column and row of each frame pixel: offset as laid, or the
  // nearest pixel of a rough stretch, held at the edges, picked as pixman
  // picks it: through Stretch's transform in 16.16 fixed point, the pixel's
  // middle mapped and rounded, a hair taken off so that a half rounds down.
  const double kx = stretched ? double(bitsW) / (at.x1 - at.x0) : 1.0,
               ky = stretched ? double(bitsH) / (at.y1 - at.y0) : 1.0;
  auto fixed = [](double d) { return std::int64_t(std::floor(d * 65536.0 + 0.5)); };
  const std::int64_t mx = fixed(it.flipX ? -kx : kx), ox = fixed(it.flipX ? at.x1 * kx : -at.x0 * kx),
                     my = fixed(ky), oy = fixed(-at.y0 * ky);
  auto nearest = [](std::int64_t m, std::int64_t o, int x, int n) {
    const std::int64_t v = m * x + o + ((m * 0x8000 + 0x8000) >> 16);
    return int(std::clamp<std::int64_t>((v - 1) >> 16, 0, n - 1));
  };
  auto column = [&](int x) { return stretched ? nearest(mx, ox, x, bitsW) : srcX + (x - box.x0); };
  auto row = [&](int y) { return stretched ? nearest(my, oy, y, bitsH) : srcY + (y - box.y0); };
  pixman_region32_t part;
  pixman_region32_init_rect(&part, dark.x0, dark.y0, unsigned(dark.x1 - dark.x0),
                            unsigned(dark.y1 - dark.y0));
  pixman_region32_intersect(&part, &part, paint);
  int n = 0;
  const pixman_box32_t* rects = pixman_region32_rectangles(&part, &n);
  std::vector<int> columns;
  for (int r = 0; r < n; ++r) {
    const pixman_box32_t& b = rects[r];
    columns.resize(std::size_t(b.x2 - b.x1));
    for (int x = b.x1; x < b.x2; ++x) columns[std::size_t(x - b.x1)] = column(x);
    for (int y = b.y1; y < b.y2; ++y) {
      const std::uint32_t* in = bits + std::size_t(row(y)) * std::size_t(bitsStride);
      std::uint32_t* out = pixels.data() + std::size_t(y) * std::size_t(width) + std::size_t(b.x1);
      if (!stretched) {
        const std::uint32_t* from = in + columns.front();
        DarkenRow(out, b.x2 - b.x1, k, shadeColor, [from](int x) { return from[x]; });
      } else {
        const int* c = columns.data();
        DarkenRow(out, b.x2 - b.x1, k, shadeColor, [in, c](int x) { return in[c[x]]; });
      }
    }
  }
  pixman_region32_fini(&part);
}

void Compositor::Impl::DrawItem(const engine::DrawItem& it, const PixelBox& b) {
  if (Empty(b)) return;
  pixman_box32_t pb{b.x0, b.y0, b.x1, b.y1};
  if (pixman_region32_contains_rectangle(paint, &pb) == PIXMAN_REGION_OUT) return;
  if (!it.image || it.image->empty())
    DrawRect(it, b);
  else
    DrawPicture(it, b);
}

// The list with every place and size on the frame's scale. A clip grows to
// the whole pixels it covers.
const DrawList& Compositor::Impl::Scaled(const DrawList& list) {
  scaled.background = list.background;
  scaled.hash = list.hash;
  scaled.items = list.items;
  const float s = scale;
  for (engine::DrawItem& it : scaled.items) {
    it.center = {it.center.x * s, it.center.y * s};
    it.width *= s;
    it.height *= s;
    if (it.clipped) {
      const int x0 = int(std::floor(it.clipX * s)), y0 = int(std::floor(it.clipY * s));
      const int x1 = int(std::ceil((it.clipX + it.clipW) * s)),
                y1 = int(std::ceil((it.clipY + it.clipH) * s));
      it.clipX = x0, it.clipY = y0, it.clipW = x1 - x0, it.clipH = y1 - y0;
    }
  }
  return scaled;
}

Compositor::Compositor(int width, int height, float scale)
    : impl_(std::make_unique<Impl>(width, height, scale > 0.0f ? scale : 1.0f)) {}
Compositor::~Compositor() = default;

const std::vector<PixelBox>& Compositor::Draw(const DrawList& reference, bool incremental) {
  Impl& m = *impl_;
  ++m.frameCount;
  m.madeThisFrame = 0;
  m.reducedThisFrame = 0;
  const DrawList* drawn = m.fine ? &m.Scaled(reference) : &reference;
  // A painted picture drawn other than as it is, is painted whole first.
  if (std::any_of(drawn->items.begin(), drawn->items.end(), [&](const engine::DrawItem& it) {
        return it.image && it.image->paint && !m.PaintsAsItIs(it);
      })) {
    if (drawn != &m.scaled) m.scaled = *drawn;
    drawn = &m.scaled;
    for (engine::DrawItem& it : m.scaled.items)
      if (it.image && it.image->paint && !m.PaintsAsItIs(it)) it.image = m.PaintedWhole(it);
  }
  std::swap(m.wholeOf, m.lastWholeOf);
  m.wholeOf.clear();
  const DrawList& list = *drawn;
  if (!incremental) pixman_region32_clear(&m.underValid);
  m.ChangedBoxes(list, incremental);
  if (!m.boxes.empty() && m.frame) {
    // The still part of the list: the items drawn as they were the last
    // frame, up to the first that changed, on the same background.
    std::size_t still = 0;
    while (still < m.sigs.size() && still < m.lastSigs.size() && m.sigs[still] == m.lastSigs[still]) ++still;
    std::uint64_t stillKey = 0xcbf29ce484222325ull;
    for (std::uint64_t v :
         {std::uint64_t(still), std::uint64_t(ToByte(list.background.r)) << 16 |
                                    ToByte(list.background.g) << 8 | ToByte(list.background.b)})
      stillKey = Mix(stillKey, v);
    for (std::size_t i = 0; i < still; ++i) stillKey = Mix(stillKey, m.sigs[i]);
    // Worth it under a large flat veil (a popup's dim): then the still part
    // costs a blend over much of the frame and more besides, where a copy
    // is one pass. Elsewhere (a table under its flying chips) drawing the
    // still part again costs no more than keeping it.
    bool useUnder = false;
    if (still >= Impl::kUnderFrom)
      for (std::size_t i = 0; i < still && !useUnder; ++i) {
        const engine::DrawItem& it = list.items[i];
        const PixelBox& b = m.reach[i];
        if (std::int64_t(b.x1 - b.x0) * (b.y1 - b.y0) * 4 < std::int64_t(m.width) * m.height) continue;
        const std::uint32_t a = ToByte(it.color.a);
        if (!it.image || it.image->empty())
          useUnder = a > 0 && a < 255;
        else if (const Impl::Known& k = m.Know(it); k.uniform)
          useUnder = Mul255(k.pixel >> 24, a) > 0 && Mul255(k.pixel >> 24, a) < 255;
      }
    // Kept only for a still part that was still the last frame drawn too.
    const bool keepUnder = useUnder && stillKey == m.underKey;
    if (stillKey != m.underKey) {
      pixman_region32_clear(&m.underValid);
      m.underKey = stillKey;
    }
    std::vector<pixman_box32_t> pb;
    pb.reserve(m.boxes.size());
    for (const PixelBox& b : m.boxes) pb.push_back({b.x0, b.y0, b.x1, b.y1});
    pixman_region32_fini(&m.region);
    pixman_region32_init_rects(&m.region, pb.data(), int(pb.size()));
    // What each item may paint: the region less the covers of the items
    // over it (an opaque backdrop is not drawn under the opaque pages over it).
    // visible[k] is for the items over k covers, up to the next one.
    // covers[k] holds the boxes of the k-th covering item, from coverBox[k] on.
    std::vector<std::size_t> coverAt, coverBox;
    std::vector<pixman_box32_t> covers;
    std::vector<PixelBox> found;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      found.clear();
      m.Cover(list.items[i], m.reach[i], found);
      const std::size_t first = covers.size();
      for (const PixelBox& c : found) {
        pixman_box32_t cb{c.x0, c.y0, c.x1, c.y1};
        if (pixman_region32_contains_rectangle(&m.region, &cb) != PIXMAN_REGION_OUT) covers.push_back(cb);
      }
      if (covers.size() == first) continue;
      coverAt.push_back(i);
      coverBox.push_back(first);
    }
    coverBox.push_back(covers.size());
    std::vector<pixman_region32_t> visible(coverAt.size() + 1);
    pixman_region32_init(&visible.back());
    pixman_region32_copy(&visible.back(), &m.region);
    for (std::size_t k = coverAt.size(); k-- > 0;) {
      pixman_region32_init(&visible[k]);
      pixman_region32_t cut;
      pixman_region32_init_rects(&cut, covers.data() + coverBox[k], int(coverBox[k + 1] - coverBox[k]));
      pixman_region32_subtract(&visible[k], &visible[k + 1], &cut);
      pixman_region32_fini(&cut);
    }
    // Where the still part shows whole (no later opaque item over it) and is
    // kept, it is copied from the under-layer, and neither the background
    // nor the still items are drawn there.
    // The still items then paint regions of their own (the items after them
    // share the last one's).
    std::size_t stillSeg = 0;  // the visible region the last still item paints
    while (stillSeg < coverAt.size() && coverAt[stillSeg] < still) ++stillSeg;
    std::vector<pixman_region32_t> stillVisible;
    // The first item over the still part, where it is a picture laid as it
    // is (a glow turning over a still menu), is blended over the kept
    // pixels straight into the frame there (`blended`) and paints only the
    // rest of its reach (`topPaint`).
    pixman_region32_t blended, topPaint;
    pixman_region32_init(&blended);
    pixman_region32_init(&topPaint);
    std::size_t topSeg = 0;  // the visible region of the item after the still part
    while (topSeg < coverAt.size() && coverAt[topSeg] <= still) ++topSeg;
    if (useUnder && m.underImage) {
      pixman_region32_t kept;
      pixman_region32_init(&kept);
      pixman_region32_intersect(&kept, &visible[stillSeg], &m.underValid);
      if (pixman_region32_not_empty(&kept)) {
        stillVisible.resize(stillSeg + 1);
        for (std::size_t k = 0; k <= stillSeg; ++k) {
          pixman_region32_init(&stillVisible[k]);
          pixman_region32_subtract(&stillVisible[k], &visible[k], &kept);
        }
        if (still < list.items.size() && m.LaidAsItIs(list.items[still])) {
          const PixelBox b = Intersect(UprightBox(list.items[still]), m.reach[still]);
          pixman_region32_intersect_rect(&blended, &kept, b.x0, b.y0, unsigned(b.x1 - b.x0),
                                         unsigned(b.y1 - b.y0));
          pixman_region32_intersect(&blended, &blended, &visible[topSeg]);
          pixman_region32_subtract(&kept, &kept, &blended);
          pixman_region32_subtract(&topPaint, &visible[topSeg], &blended);
        }
        m.CopyUnder(&kept, true);
        if (pixman_region32_not_empty(&blended)) m.BlendOverUnder(list.items[still], &blended);
        m.underUsed = m.frameCount;
      }
      pixman_region32_fini(&kept);
    }
    const bool topBlended = pixman_region32_not_empty(&blended);
    auto paintOf = [&](std::size_t seg, std::size_t item) {
      if (item == still && topBlended) return &topPaint;
      return item < still && !stillVisible.empty() ? &stillVisible[seg] : &visible[seg];
    };
    m.paint = paintOf(0, 0);
    pixman_image_set_clip_region32(m.frame, m.paint);
    const pixman_color_t bg{To16(ToByte(list.background.r)), To16(ToByte(list.background.g)),
                            To16(ToByte(list.background.b)), 0xFFFF};
    int nBg = 0;
    const pixman_box32_t* bgBoxes = pixman_region32_rectangles(m.paint, &nBg);
    if (nBg > 0) pixman_image_fill_boxes(PIXMAN_OP_SRC, m.frame, &bg, nBg, bgBoxes);
    std::size_t seg = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      if (seg < coverAt.size() && coverAt[seg] == i) ++seg;
      if (pixman_region32_t* want = paintOf(seg, i); want != m.paint) {
        m.paint = want;
        pixman_image_set_clip_region32(m.frame, m.paint);
      }
      m.roughNow = m.rough[i];
      m.shadeDone = std::exchange(m.shadeMade, PixelBox{});
      m.shadeAlpha = 0;
      // The last still item is not darkened for a shade over it: the
      // under-layer holds the still part alone.
      if (i + 1 < list.items.size() && !(useUnder && i + 1 == still)) m.LookAtShade(list.items[i + 1]);
      m.DrawItem(list.items[i], m.reach[i]);
      // Where the still part was drawn whole just now, it is kept.
      pixman_region32_t* fresh = paintOf(stillSeg, 0);
      if (keepUnder && i + 1 == still && pixman_region32_not_empty(fresh)) {
        if (!m.underImage) {
          m.under.assign(m.pixels.size(), 0u);
          m.underImage =
              pixman_image_create_bits(PIXMAN_x8r8g8b8, m.width, m.height, m.under.data(), m.width * 4);
        }
        if (m.underImage) {
          pixman_image_set_clip_region32(m.frame, nullptr);
          m.CopyUnder(fresh, false);
          pixman_region32_union(&m.underValid, &m.underValid, fresh);
          m.underUsed = m.frameCount;
          pixman_image_set_clip_region32(m.frame, m.paint);
        }
      }
    }
    m.roughNow = Impl::Resting;
    m.shadeMade = m.shadeDone = {};
    m.shadeAlpha = 0;
    m.paint = &m.region;
    pixman_image_set_clip_region32(m.frame, nullptr);
    for (pixman_region32_t& v : visible) pixman_region32_fini(&v);
    for (pixman_region32_t& v : stillVisible) pixman_region32_fini(&v);
    pixman_region32_fini(&blended);
    pixman_region32_fini(&topPaint);
  }
  std::swap(m.sigs, m.lastSigs);
  // An under-layer of no use for two seconds is let go.
  if (m.underImage && m.frameCount - m.underUsed > 120) m.ForgetUnder();
  if (m.frameCount % 10 == 0) m.ForgetTurns();
  // Pictures not drawn for a while are forgotten.
  if (m.frameCount % 600 == 0)
    std::erase_if(m.known, [&](const auto& kv) { return m.frameCount - kv.second.lastFrame > 600; });
  return m.boxes;
}

const std::uint32_t* Compositor::pixels() const { return impl_->pixels.data(); }
int Compositor::width() const { return impl_->width; }
int Compositor::height() const { return impl_->height; }
int Compositor::stride() const { return impl_->width; }
float Compositor::scale() const { return impl_->scale; }

void Compositor::ScaleInto(const std::vector<PixelBox>& boxes, std::uint32_t* dst, int w, int h,
                           int dstStride, float scale, int offsetX, int offsetY,
                           std::vector<PixelBox>& written) const {
  const Impl& m = *impl_;
  if (!m.frame || scale <= 0.0f) return;
  pixman_image_t* out = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, dst, dstStride * 4);
  if (!out) return;
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_x8r8g8b8, m.width, m.height,
                                                 const_cast<std::uint32_t*>(m.pixels.data()), m.width * 4);
  pixman_f_transform f;
  pixman_f_transform_init_identity(&f);
  f.m[0][0] = f.m[1][1] = 1.0 / scale;
  f.m[0][2] = -offsetX / double(scale);
  f.m[1][2] = -offsetY / double(scale);
  SetTransform(src, f);
  pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
  const PixelBox shown = Intersect({offsetX, offsetY, offsetX + int(std::lround(m.width * scale)),
                                    offsetY + int(std::lround(m.height * scale))},
                                   {0, 0, w, h});
  // One pixel more around: the filter reads the neighbours of each pixel
  // (at scale 1 it is a plain copy).
  const int more = scale == 1.0f ? 0 : 1;
  for (const PixelBox& b : boxes) {
    PixelBox d{int(std::floor(offsetX + b.x0 * scale)) - more, int(std::floor(offsetY + b.y0 * scale)) - more,
               int(std::ceil(offsetX + b.x1 * scale)) + more, int(std::ceil(offsetY + b.y1 * scale)) + more};
    d = Intersect(d, shown);
    if (Empty(d)) continue;
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, out, d.x0, d.y0, 0, 0, d.x0, d.y0, d.x1 - d.x0,
                             d.y1 - d.y0);
    written.push_back(d);
  }
  pixman_image_unref(src);
  pixman_image_unref(out);
}

}  // namespace engine
