#include "content/art/Turn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace content::art {
namespace {

// Two pixels' red and blue (or alpha and green) halves mixed by weights
// summing to 256: each channel stays within its 16 bits.
inline std::uint32_t Bilinear(const std::uint32_t* row0, const std::uint32_t* row1, int x, std::uint32_t fx,
                              std::uint32_t fy) {
  const std::uint32_t w11 = fx * fy, w10 = (16 - fx) * fy, w01 = fx * (16 - fy), w00 = (16 - fx) * (16 - fy);
  const std::uint32_t p00 = row0[x], p01 = row0[x + 1], p10 = row1[x], p11 = row1[x + 1];
  const std::uint32_t rb = ((p00 & 0xFF00FFu) * w00 + (p01 & 0xFF00FFu) * w01 + (p10 & 0xFF00FFu) * w10 +
                            (p11 & 0xFF00FFu) * w11) >>
                           8;
  const std::uint32_t ag = ((p00 >> 8) & 0xFF00FFu) * w00 + ((p01 >> 8) & 0xFF00FFu) * w01 +
                           ((p10 >> 8) & 0xFF00FFu) * w10 + ((p11 >> 8) & 0xFF00FFu) * w11;
  return (rb & 0xFF00FFu) | (ag & 0xFF00FF00u);
}

#if defined(__x86_64__)
// The nearest pixels of a row, eight at a time by a gather where the
// processor has one (most do): the turn is bound by reading the picture.
__attribute__((target("avx2"))) void NearestRowWide(const std::uint32_t* in, int w, std::uint32_t* out, int n,
                                                    std::int32_t u, std::int32_t v, std::int32_t du,
                                                    std::int32_t dv) {
  const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(step, _mm256_set1_epi32(du)));
  __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(step, _mm256_set1_epi32(dv)));
  const __m256i du8 = _mm256_set1_epi32(du * 8), dv8 = _mm256_set1_epi32(dv * 8),
                width = _mm256_set1_epi32(w);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i index =
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(vv, 16), width), _mm256_srai_epi32(uu, 16));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        _mm256_i32gather_epi32(reinterpret_cast<const int*>(in), index, 4));
    uu = _mm256_add_epi32(uu, du8);
    vv = _mm256_add_epi32(vv, dv8);
  }
  u += du * x, v += dv * x;
  for (; x < n; ++x, u += du, v += dv)
    out[x] = in[std::size_t(v >> 16) * std::size_t(w) + std::size_t(u >> 16)];
}
#endif

#if defined(__x86_64__)
// The same with the four pixels' channels side by side in 16-bit lanes.
inline std::uint32_t Bilinear(const std::uint32_t* row0, const std::uint32_t* row1, int x, std::uint32_t fx,
                              std::uint32_t fy, int /*sse*/) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0 + x)), zero);
  const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row1 + x)), zero);
  // Down the column (at most 255 x 16), then across (at most 255 x 256).
  const __m128i column = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(short(16 - fy))),
                                       _mm_mullo_epi16(bottom, _mm_set1_epi16(short(fy))));
  const __m128i across =
      _mm_mullo_epi16(column, _mm_set_epi16(short(fx), short(fx), short(fx), short(fx), short(16 - fx),
                                            short(16 - fx), short(16 - fx), short(16 - fx)));
  const __m128i sum = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
  return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
}
#endif

#if defined(__x86_64__)
// Each 32-bit lane's low 16 bits in both its halves.
__attribute__((target("avx2"))) inline __m256i Twice(__m256i v) {
  return _mm256_or_si256(v, _mm256_slli_epi32(v, 16));
}

// Four pixels filtered from their pairs of neighbours above (`top`) and
// below, 64 bits a pixel: across each row by the bytes (16 - fx, fx) of
// `wx`, then down by fy (`wy`, each 16-bit lane), out of 256 in 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i Filtered(__m256i top, __m256i bottom, __m256i wx, __m256i wy) {
  // Within each 64-bit pair, the two pixels' channels side by side.
  const __m256i side = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6,
                                        3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
  const __m256i up = _mm256_maddubs_epi16(_mm256_shuffle_epi8(top, side), wx);  // at most 255 x 16
  const __m256i down = _mm256_maddubs_epi16(_mm256_shuffle_epi8(bottom, side), wx);
  // 16·up + (down − up)·fy: the lanes wrap on the way, the sum (at most
  // 65280) comes out whole.
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_slli_epi16(up, 4), _mm256_mullo_epi16(_mm256_sub_epi16(down, up), wy)), 8);
}

// Filtered pixels of a row, eight at a time, as Bilinear above mixes them
// (the same sums in 16-bit lanes, so the same pixels).
__attribute__((target("avx2"))) void BilinearRowWide(const std::uint32_t* in, int w, std::uint32_t* out,
                                                     int n, std::int32_t u, std::int32_t v, std::int32_t du,
                                                     std::int32_t dv) {
  const __m256i step = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i uu = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(step, _mm256_set1_epi32(du)));
  __m256i vv = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(step, _mm256_set1_epi32(dv)));
  const __m256i du8 = _mm256_set1_epi32(du * 8), dv8 = _mm256_set1_epi32(dv * 8),
                width = _mm256_set1_epi32(w), fifteen = _mm256_set1_epi32(15), sixteen = _mm256_set1_epi32(16),
                first = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3), last = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7),
                order = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
  const auto* pairs = reinterpret_cast<const long long*>(in);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i index =
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(vv, 16), width), _mm256_srai_epi32(uu, 16));
    const __m256i below = _mm256_add_epi32(index, width);
    // Each pixel's two neighbours of a row read at once, as one 64-bit
    // element (half the elements of four 32-bit gathers), their channels
    // then put side by side and mixed across by one multiply-add of bytes.
    const __m256i t03 = _mm256_i32gather_epi64(pairs, _mm256_castsi256_si128(index), 4),
                  t47 = _mm256_i32gather_epi64(pairs, _mm256_extracti128_si256(index, 1), 4),
                  b03 = _mm256_i32gather_epi64(pairs, _mm256_castsi256_si128(below), 4),
                  b47 = _mm256_i32gather_epi64(pairs, _mm256_extracti128_si256(below, 1), 4);
    // Per pixel: (16 - fx, fx) as bytes for each channel, fy for each 16-bit lane.
    const __m256i fx = _mm256_and_si256(_mm256_srai_epi32(uu, 12), fifteen),
                  fy = _mm256_and_si256(_mm256_srai_epi32(vv, 12), fifteen);
    const __m256i wx = Twice(_mm256_or_si256(_mm256_slli_epi32(fx, 8), _mm256_sub_epi32(sixteen, fx)));
    const __m256i wy = Twice(fy);
    const __m256i row03 =
        Filtered(t03, b03, _mm256_permutevar8x32_epi32(wx, first), _mm256_permutevar8x32_epi32(wy, first));
    const __m256i row47 =
        Filtered(t47, b47, _mm256_permutevar8x32_epi32(wx, last), _mm256_permutevar8x32_epi32(wy, last));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        _mm256_permutevar8x32_epi32(_mm256_packus_epi16(row03, row47), order));
    uu = _mm256_add_epi32(uu, du8);
    vv = _mm256_add_epi32(vv, dv8);
  }
  u += du * x, v += dv * x;
  for (; x < n; ++x, u += du, v += dv) {
    const std::uint32_t* row0 = in + std::size_t(v >> 16) * std::size_t(w);
    out[x] = Bilinear(row0, row0 + w, u >> 16, std::uint32_t(u >> 12) & 15u, std::uint32_t(v >> 12) & 15u, 0);
  }
}
#endif

}  // namespace

double OpaqueRadius(const engine::Image& img) {
  const double cx = img.width * 0.5, cy = img.height * 0.5;
  double nearest = cx * cx + cy * cy + 1;  // squared
  for (int y = 0; y < img.height; ++y) {
    const double dy = y + 0.5 - cy;
    for (int x = 0; x < img.width; ++x)
      if ((img.pixels[std::size_t(y) * std::size_t(img.width) + std::size_t(x)] >> 24) != 0xFFu) {
        const double dx = x + 0.5 - cx;
        nearest = std::min(nearest, dx * dx + dy * dy);
      }
  }
  return std::sqrt(nearest);
}

namespace {

// Boxes of whole pixels whose centres all lie within `r` of (cx, cy): a
// staircase filling most of the disc.
std::vector<std::array<int, 4>> BoxesWithin(double cx, double cy, double r) {
  std::vector<std::array<int, 4>> boxes;
  if (r <= 0) return boxes;
  constexpr int kSteps = 32;  // nine tenths of the disc in 6, nineteen twentieths in 12, 98 % in 32
  for (int i = 0; i < kSteps; ++i) {
    const double deg = (i + 0.5) * 90.0 / kSteps;
    const double a = r * std::cos(deg * M_PI / 180.0), b = r * std::sin(deg * M_PI / 180.0);
    const std::array<int, 4> box{int(std::ceil(cx - a - 0.5)), int(std::ceil(cy - b - 0.5)),
                                 int(std::floor(cx + a - 0.5)) + 1, int(std::floor(cy + b - 0.5)) + 1};
    if (box[2] > box[0] && box[3] > box[1]) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace

std::vector<std::array<int, 4>> TurnedDiscSolid(int w, int h, double opaqueWithin) {
  if (w < 4 || h < 4 || opaqueWithin <= 0) return {};
  const double cx = w * 0.5, cy = h * 0.5, r = std::min(cx, cy) - 1.5;
  // A pixel drawn at d from the middle reads source pixels whose centres lie
  // within d and a pixel's diagonal: it is opaque if they all are.
  return BoxesWithin(cx, cy, std::min(r, opaqueWithin - 1.5));
}

std::vector<std::array<int, 4>> TurnedDiscShown(int w, int h) {
  if (w < 4 || h < 4) return {};
  const double cx = w * 0.5, cy = h * 0.5, r = std::min(cx, cy) - 1.5;
  // Box i holds the disc between 90·i/k and 90·(i + 1)/k degrees from the
  // middle row, each way: as wide as its lower edge, as high as its upper.
  constexpr int kSteps = 32;
  std::vector<std::array<int, 4>> boxes;
  for (int i = 0; i < kSteps; ++i) {
    const double a = r * std::cos(i * M_PI / 2 / kSteps), b = r * std::sin((i + 1) * M_PI / 2 / kSteps);
    boxes.push_back({std::max(0, int(std::floor(cx - a - 0.5)) - 1), std::max(0, int(std::floor(cy - b - 0.5)) - 1),
                     std::min(w, int(std::ceil(cx + a - 0.5)) + 2), std::min(h, int(std::ceil(cy + b - 0.5)) + 2)});
  }
  return boxes;
}

namespace {

// The columns [first, second) of row y of a w x h picture's turned disc
// (empty off it): a pixel short of the edge, so that the four pixels a
// filtered sample reads are always inside the picture.
std::pair<int, int> DiscSpan(int w, int h, int y) {
  const double cx = w * 0.5, cy = h * 0.5, r = std::min(cx, cy) - 1.5, dy = y + 0.5 - cy;
  if (std::fabs(dy) > r) return {0, 0};
  const double half = std::sqrt(r * r - dy * dy);
  return {std::max(0, int(std::ceil(cx - half - 0.5))), std::min(w, int(std::floor(cx + half - 0.5)) + 1)};
}

// Clears the pixels of a row of box [x0, x1) outside `span` (`row` holds the
// box's first pixel).
void ClearOutside(std::uint32_t* row, int x0, int x1, std::pair<int, int> span) {
  const int in0 = std::clamp(span.first, x0, x1), in1 = std::clamp(span.second, in0, x1);
  std::fill(row, row + (in0 - x0), 0u);
  std::fill(row + (in1 - x0), row + (x1 - x0), 0u);
}

}  // namespace

void TurnDiscBox(const engine::Image& src, float angleDeg, bool smooth, int bx0, int by0, int bx1, int by1,
                 std::uint32_t* dst, std::size_t stride, bool clearOutside) {
  const int w = src.width, h = src.height;
  if (w < 4 || h < 4) return;
  bx0 = std::max(bx0, 0), by0 = std::max(by0, 0), bx1 = std::min(bx1, w), by1 = std::min(by1, h);
  if (bx1 <= bx0 || by1 <= by0) return;
  const double a = double(angleDeg) * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const double cx = w * 0.5, cy = h * 0.5;
  // The source point of a screen pixel: the turn undone. Filtered samples
  // are read between pixel centres, nearest ones within pixels.
  const double shift = smooth ? -0.5 : 0.0;
  const std::int32_t du = std::int32_t(std::lround(c * 65536.0)),
                     dv = std::int32_t(std::lround(-s * 65536.0));
  const std::uint32_t* in = src.pixels.data();
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
#else
  constexpr bool wide = false;
#endif
  // The disc's span on each row of the box.
  std::vector<std::pair<int, int>> spans(std::size_t(by1 - by0), {0, 0});
  for (int y = by0; y < by1; ++y) {
    std::pair<int, int>& span = spans[std::size_t(y - by0)];
    span = DiscSpan(w, h, y);
    if (clearOutside) ClearOutside(dst + std::size_t(y - by0) * stride, bx0, bx1, span);
  }
  auto spanOf = [&](int y) { return spans[std::size_t(y - by0)]; };
  // The source point of screen pixel (x, y), 16.16 fixed point, rounded
  // (both are positive: within the picture).
  auto source = [&](int x, int y, std::int32_t& u, std::int32_t& v) {
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    u = std::int32_t((c * dx + s * dy + cx + shift) * 65536.0 + 0.5);
    v = std::int32_t((-s * dx + c * dy + cy + shift) * 65536.0 + 0.5);
  };
  // In blocks, so that the source pixels a block reads (a turned block of
  // the picture) stay in the cache while the block is drawn. The source is
  // read along a slant the processor does not foresee: the next block's
  // pixels are asked for while this one is drawn, one every kAhead along
  // each row (a cache line holds 16, but the slant crosses lines sooner),
  // which halves the turn when the picture has left the cache since the
  // last frame.
  constexpr int kBlockW = 64, kBlockH = 16, kAhead = 4;
  // Blocks lie on the whole picture's grid, and each row of a block is
  // stepped from the block's first pixel of the disc, whatever part of it
  // the box holds: a box painted alone has the very pixels of the whole turn.
  const int firstBlock = bx0 / kBlockW * kBlockW;
  for (int by = by0; by < by1; by += kBlockH)
    for (int bx = firstBlock; bx < bx1; bx += kBlockW) {
      const int nbx = bx + kBlockW < bx1 ? bx + kBlockW : firstBlock, nby = bx + kBlockW < bx1 ? by : by + kBlockH;
      // Where row y's steps start in the block at column x, and the part of
      // its disc within the block and the box.
      struct Run {
        int anchor, x0, x1;
      };
      auto within = [&](int y, int x) {
        const int anchor = std::max(x, spanOf(y).first);
        return Run{anchor, std::max(anchor, bx0), std::min({x + kBlockW, spanOf(y).second, bx1})};
      };
      auto start = [&](const Run& run, int y, std::int32_t& u, std::int32_t& v) {
        source(run.anchor, y, u, v);
        u += du * (run.x0 - run.anchor), v += dv * (run.x0 - run.anchor);
      };
      for (int y = nby; y < std::min(by1, nby + kBlockH); ++y) {
        const Run run = within(y, nbx);
        if (run.x1 <= run.x0) continue;
        std::int32_t u, v;
        start(run, y, u, v);
        for (int x = run.x0; x < run.x1; x += kAhead, u += du * kAhead, v += dv * kAhead) {
          const std::uint32_t* at = in + std::size_t(v >> 16) * std::size_t(w) + std::size_t(u >> 16);
          __builtin_prefetch(at);
          if (smooth) __builtin_prefetch(at + w);  // a filtered sample reads the row below too
        }
      }
      for (int y = by; y < std::min(by1, by + kBlockH); ++y) {
        const Run run = within(y, bx);
        const int x0 = run.x0, x1 = run.x1;
        if (x1 <= x0) continue;
        std::int32_t u, v;
        start(run, y, u, v);
        // `out` is indexed by the picture's column.
        std::uint32_t* out = dst + std::size_t(y - by0) * stride - bx0;
        if (!smooth && wide) {
#if defined(__x86_64__)
          NearestRowWide(in, w, out + x0, x1 - x0, u, v, du, dv);
#endif
        } else if (smooth && wide) {
#if defined(__x86_64__)
          BilinearRowWide(in, w, out + x0, x1 - x0, u, v, du, dv);
#endif
        } else if (!smooth) {
          for (int x = x0; x < x1; ++x, u += du, v += dv)
            out[x] = in[std::size_t(v >> 16) * std::size_t(w) + std::size_t(u >> 16)];
        } else {
          for (int x = x0; x < x1; ++x, u += du, v += dv) {
            const std::uint32_t* row0 = in + std::size_t(v >> 16) * std::size_t(w);
#if defined(__x86_64__)
            out[x] = Bilinear(row0, row0 + w, u >> 16, std::uint32_t(u >> 12) & 15u,
                              std::uint32_t(v >> 12) & 15u, 0);
#else
            out[x] =
                Bilinear(row0, row0 + w, u >> 16, std::uint32_t(u >> 12) & 15u, std::uint32_t(v >> 12) & 15u);
#endif
          }
        }
      }
    }
}

engine::Image HalfDisc(const engine::Image& src) {
  if (src.width < 16 || src.height < 16 || src.width % 2 || src.height % 2) return {};
  const int hw = src.width / 2, hh = src.height / 2, b = kHalfDiscBorder;
  engine::Image half(hw + 2 * b, hh + 2 * b);
  half.detail = src.detail * 0.5f;
  for (int y = 0; y < hh; ++y) {
    const std::uint32_t* r0 = src.pixels.data() + std::size_t(2 * y) * std::size_t(src.width);
    const std::uint32_t* r1 = r0 + src.width;
    std::uint32_t* out = half.pixels.data() + std::size_t(y + b) * std::size_t(half.width) + b;
    for (int x = 0; x < hw; ++x) {
      std::uint32_t rb = 0x00020002u, ag = 0x00020002u;  // rounded to the nearest
      for (std::uint32_t q : {r0[2 * x], r0[2 * x + 1], r1[2 * x], r1[2 * x + 1]})
        rb += q & 0xFF00FFu, ag += (q >> 8) & 0xFF00FFu;
      out[x] = ((rb >> 2) & 0xFF00FFu) | ((ag << 6) & 0xFF00FF00u);
    }
  }
  return half;
}

namespace {

// One pixel of a picture doubled: (9 own + 3 across + 3 down + 1 diagonal)
// sixteenths, each channel rounded; premultiplied colours stay so.
inline std::uint32_t Doubled(std::uint32_t own, std::uint32_t across, std::uint32_t down, std::uint32_t diagonal) {
  constexpr std::uint32_t m = 0xFF00FFu;
  const std::uint32_t rb = (own & m) * 9 + (across & m) * 3 + (down & m) * 3 + (diagonal & m) + 0x00080008u;
  const std::uint32_t ag = ((own >> 8) & m) * 9 + ((across >> 8) & m) * 3 + ((down >> 8) & m) * 3 +
                           ((diagonal >> 8) & m) + 0x00080008u;
  return ((rb >> 4) & m) | ((ag << 4) & 0xFF00FF00u);
}

#if defined(__x86_64__)
// 3 own + 1 near for four pixels, each channel in a 16-bit lane.
__attribute__((target("avx2"))) inline __m256i Column(const std::uint32_t* own, const std::uint32_t* near) {
  const __m256i o = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(own)));
  const __m256i n = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(near)));
  return _mm256_add_epi16(_mm256_add_epi16(o, _mm256_add_epi16(o, o)), n);
}

// Pixels [x, x1) of a doubled row (x even) from rows `own` and `near` (the
// row above or below), indexed by column, eight at a time as Doubled mixes
// them; returns where it stopped.
__attribute__((target("avx2"))) int DoubledRowWide(const std::uint32_t* own, const std::uint32_t* near, int x,
                                                   int x1, int b, std::uint32_t* out) {
  const __m256i round = _mm256_set1_epi16(8), order = _mm256_setr_epi32(0, 2, 1, 3, 4, 6, 5, 7);
  for (; x + 8 <= x1; x += 8) {
    const int c = x / 2 + b;  // own columns c .. c + 3, read from c - 1 to c + 4
    const __m256i mid = Column(own + c, near + c), left = Column(own + c - 1, near + c - 1),
                  right = Column(own + c + 1, near + c + 1);
    const __m256i mid3 = _mm256_add_epi16(mid, _mm256_add_epi16(mid, mid));
    const __m256i even = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(mid3, left), round), 4);
    const __m256i odd = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(mid3, right), round), 4);
    // Per 128-bit lane: two even pixels, then two odd; put them in turn.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        _mm256_permutevar8x32_epi32(_mm256_packus_epi16(even, odd), order));
  }
  return x;
}
#endif

}  // namespace

void TurnHalfDiscBox(const engine::Image& half, int w, int h, float angleDeg, int bx0, int by0, int bx1, int by1,
                     std::uint32_t* dst, std::size_t stride, bool clearOutside) {
  const int b = kHalfDiscBorder;
  if (w < 8 || h < 8 || w % 2 || h % 2 || half.width != w / 2 + 2 * b || half.height != h / 2 + 2 * b) return;
  bx0 = std::max(bx0, 0), by0 = std::max(by0, 0), bx1 = std::min(bx1, w), by1 = std::min(by1, h);
  if (bx1 <= bx0 || by1 <= by0) return;
  // Turned pixel X lies at X / 2 + b of the small turn, between its own
  // column and the one before (X even) or after: the small turn's box holds
  // one more each side.
  const int tx0 = bx0 / 2 + b - 1, tx1 = (bx1 - 1) / 2 + b + 2, ty0 = by0 / 2 + b - 1, ty1 = (by1 - 1) / 2 + b + 2;
  const std::size_t ts = std::size_t(tx1 - tx0);
  thread_local std::vector<std::uint32_t> small;  // kept: a frame's worth, every frame
  small.resize(ts * std::size_t(ty1 - ty0) + 8);
  TurnDiscBox(half, angleDeg, false, tx0, ty0, tx1, ty1, small.data(), ts, true);
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
#else
  constexpr bool wide = false;
#endif
  for (int y = by0; y < by1; ++y) {
    std::uint32_t* row = dst + std::size_t(y - by0) * stride;
    const std::pair<int, int> span = DiscSpan(w, h, y);
    if (clearOutside) ClearOutside(row, bx0, bx1, span);
    const int x0 = std::max(span.first, bx0), x1 = std::min(span.second, bx1);
    if (x1 <= x0) continue;
    const int ty = y / 2 + b, near = y % 2 ? ty + 1 : ty - 1;
    const std::uint32_t* own = small.data() + std::size_t(ty - ty0) * ts - tx0;  // indexed by column
    const std::uint32_t* other = small.data() + std::size_t(near - ty0) * ts - tx0;
    std::uint32_t* out = row - bx0;  // indexed by column
    auto one = [&](int x) {
      const int c = x / 2 + b, side = x % 2 ? c + 1 : c - 1;
      out[x] = Doubled(own[c], own[side], other[c], other[side]);
    };
    int x = x0;
    if (wide) {
#if defined(__x86_64__)
      if (x % 2) one(x++);
      x = DoubledRowWide(own, other, x, x1, b, out);
#endif
    }
    for (; x < x1; ++x) one(x);
  }
}

std::vector<std::array<int, 4>> TurnedHalfDiscSolid(int w, int h, const engine::Image& half) {
  // A doubled pixel d from the middle mixes small-turn pixels within
  // d / 2 + 1.1, each the nearest of the half picture's within 0.71 more.
  return TurnedDiscSolid(w, h, 2.0 * OpaqueRadius(half) - 3.0);
}

void TurnDisc(const engine::Image& src, float angleDeg, bool smooth, engine::Image& dst,
              double opaqueWithin) {
  const int w = src.width, h = src.height;
  if (w < 4 || h < 4) return;
  if (dst.width != w || dst.height != h) dst = engine::Image(w, h);
  dst.solidBoxes = TurnedDiscSolid(w, h, opaqueWithin);
  TurnDiscBox(src, angleDeg, smooth, 0, 0, w, h, dst.pixels.data(), std::size_t(w), false);
}

}  // namespace content::art
