#include "engine/raster/Resample.h"

#include <emmintrin.h>
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// Two pixels side by side of two rows mixed by weights out of 16 (as fine
// as the eye can tell on a picture turning), channel by channel in 16-bit
// lanes: down the two columns (at most 255 x 16), then across (at most
// 255 x 256), one lane of each pair per column.
inline std::uint32_t Mix(__m128i top, __m128i bottom, std::uint32_t fx, std::uint32_t fy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i column =
      _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), _mm_set1_epi16(short(16 - fy))),
                    _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), _mm_set1_epi16(short(fy))));
  // 16 - fx for the left pixel's lanes, fx for the right one's.
  const __m128i wx =
      _mm_add_epi16(_mm_set_epi16(0, 0, 0, 0, 16, 16, 16, 16),
                    _mm_mullo_epi16(_mm_set1_epi16(short(fx)), _mm_set_epi16(1, 1, 1, 1, -1, -1, -1, -1)));
  const __m128i across = _mm_mullo_epi16(column, wx);
  const __m128i sum =
      _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), _mm_set1_epi16(128)), 8);
  return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
}

inline __m128i Pair(std::uint32_t left, std::uint32_t right) {
  return _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(left)), _mm_cvtsi32_si128(int(right)));
}

// Narrows [lo, hi) to the x where start + k·x lies strictly between min and max.
void Keep(double start, double k, double min, double max, double& lo, double& hi) {
  if (std::fabs(k) < 1e-12) {
    if (start <= min || start >= max) hi = lo;
    return;
  }
  double a = (min - start) / k, b = (max - start) / k;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

__attribute__((target("avx2"))) inline __m256i LowWords(__m256i a, __m256i b) {
  // The low 32 bits of the 64-bit lanes of a, then of b.
  const __m256i even = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  return _mm256_permute2x128_si256(_mm256_permutevar8x32_epi32(a, even), _mm256_permutevar8x32_epi32(b, even),
                                   0x20);
}

// Each pixel's weight in its four channel lanes, for the low and the high
// pixel pairs of each 128-bit half.
__attribute__((target("avx2"))) inline void Spread(__m256i f, __m256i& lo, __m256i& hi) {
  const __m256i both = _mm256_or_si256(f, _mm256_slli_epi32(f, 16));
  lo = _mm256_unpacklo_epi32(both, both);
  hi = _mm256_unpackhi_epi32(both, both);
}

__attribute__((target("avx2"))) inline __m256i MixWide(__m256i q00, __m256i q01, __m256i q10, __m256i q11,
                                                       __m256i fx, __m256i fy) {
  const __m256i sixteen = _mm256_set1_epi16(16);
  const __m256i gx = _mm256_sub_epi16(sixteen, fx), gy = _mm256_sub_epi16(sixteen, fy);
  const __m256i left = _mm256_add_epi16(_mm256_mullo_epi16(q00, gy), _mm256_mullo_epi16(q10, fy));
  const __m256i right = _mm256_add_epi16(_mm256_mullo_epi16(q01, gy), _mm256_mullo_epi16(q11, fy));
  const __m256i sum = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(left, gx), _mm256_mullo_epi16(right, fx)),
                                       _mm256_set1_epi16(128));
  return _mm256_srli_epi16(sum, 8);
}

// Pixels [x, x1) of a row eight at a time, where the processor can (most
// can): the same sums in the same 16-bit lanes as Mix, so the same pixels.
// `u`, `v` are the 32.32 sample points of pixel x. Returns where it stopped:
// at the first eight not all reading inside the picture, or at the last
// whole eight.
__attribute__((target("avx2"))) int SampleRowWide(const std::uint32_t* in, std::size_t stride, int sw, int sh,
                                                  std::int64_t u, std::int64_t v, std::int64_t du,
                                                  std::int64_t dv, std::uint32_t* out, int x, int x1) {
  __m256i u0 = _mm256_setr_epi64x(u, u + du, u + 2 * du, u + 3 * du),
          v0 = _mm256_setr_epi64x(v, v + dv, v + 2 * dv, v + 3 * dv);
  __m256i u1 = _mm256_add_epi64(u0, _mm256_set1_epi64x(du * 4)), v1 = _mm256_add_epi64(v0, _mm256_set1_epi64x(dv * 4));
  const __m256i du8 = _mm256_set1_epi64x(du * 8), dv8 = _mm256_set1_epi64x(dv * 8);
  const __m256i lastX = _mm256_set1_epi32(sw - 1), lastY = _mm256_set1_epi32(sh - 1),
                minus1 = _mm256_set1_epi32(-1), fifteen = _mm256_set1_epi32(15),
                width = _mm256_set1_epi32(int(stride)), one = _mm256_set1_epi32(1), zero = _mm256_setzero_si256();
  const int* base = reinterpret_cast<const int*>(in);
  for (; x + 8 <= x1; x += 8) {
    // (whole part << 4 | sixteenths) of each point, in 32-bit lanes.
    const __m256i tu = LowWords(_mm256_srli_epi64(u0, 28), _mm256_srli_epi64(u1, 28));
    const __m256i tv = LowWords(_mm256_srli_epi64(v0, 28), _mm256_srli_epi64(v1, 28));
    const __m256i iu = _mm256_srai_epi32(tu, 4), iv = _mm256_srai_epi32(tv, 4);
    const __m256i inside =
        _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(iu, minus1), _mm256_cmpgt_epi32(lastX, iu)),
                         _mm256_and_si256(_mm256_cmpgt_epi32(iv, minus1), _mm256_cmpgt_epi32(lastY, iv)));
    if (_mm256_movemask_epi8(inside) != -1) break;
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(iv, width), iu);
    const __m256i below = _mm256_add_epi32(index, width);
    const __m256i p00 = _mm256_i32gather_epi32(base, index, 4),
                  p01 = _mm256_i32gather_epi32(base, _mm256_add_epi32(index, one), 4),
                  p10 = _mm256_i32gather_epi32(base, below, 4),
                  p11 = _mm256_i32gather_epi32(base, _mm256_add_epi32(below, one), 4);
    __m256i fxLo, fxHi, fyLo, fyHi;
    Spread(_mm256_and_si256(tu, fifteen), fxLo, fxHi);
    Spread(_mm256_and_si256(tv, fifteen), fyLo, fyHi);
    const __m256i lo = MixWide(_mm256_unpacklo_epi8(p00, zero), _mm256_unpacklo_epi8(p01, zero),
                               _mm256_unpacklo_epi8(p10, zero), _mm256_unpacklo_epi8(p11, zero), fxLo, fyLo);
    const __m256i hi = MixWide(_mm256_unpackhi_epi8(p00, zero), _mm256_unpackhi_epi8(p01, zero),
                               _mm256_unpackhi_epi8(p10, zero), _mm256_unpackhi_epi8(p11, zero), fxHi, fyHi);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(lo, hi));
    u0 = _mm256_add_epi64(u0, du8), u1 = _mm256_add_epi64(u1, du8);
    v0 = _mm256_add_epi64(v0, dv8), v1 = _mm256_add_epi64(v1, dv8);
  }
  return x;
}

}  // namespace

void SampleBilinear(const Image& src, int sw, int sh, const SourceMap& m, Image& dst) {
  sw = std::min(sw, src.width), sh = std::min(sh, src.height);
  if (sw <= 0 || sh <= 0 || dst.empty()) return;
  const std::uint32_t* in = src.pixels.data();
  const std::size_t stride = std::size_t(src.width);
  auto at = [&](int x, int y) -> std::uint32_t {
    return unsigned(x) < unsigned(sw) && unsigned(y) < unsigned(sh)
               ? in[std::size_t(y) * stride + std::size_t(x)]
               : 0u;
  };
  constexpr double kOne = 4294967296.0;  // 32.32 fixed point
  const std::int64_t du = std::llround(m.xx * kOne), dv = std::llround(m.yx * kOne);
  static const bool wide = __builtin_cpu_supports("avx2");
  for (int y = 0; y < dst.height; ++y) {
    // The sample point of the row's pixel x, less half a pixel: the filter's
    // top-left pixel is then its whole part.
    const double u0 = m.xy * (y + 0.5) + m.x0 - 0.5 + m.xx * 0.5,
                 v0 = m.yy * (y + 0.5) + m.y0 - 0.5 + m.yx * 0.5;
    double lo = 0, hi = dst.width;
    Keep(u0, m.xx, -1.0, sw, lo, hi);
    Keep(v0, m.yx, -1.0, sh, lo, hi);
    if (hi <= lo) continue;
    const int x0 = std::max(0, int(std::floor(lo))), x1 = std::min(dst.width, int(std::ceil(hi)) + 1);
    std::int64_t u = std::llround((u0 + m.xx * x0) * kOne), v = std::llround((v0 + m.yx * x0) * kOne);
    std::uint32_t* out = dst.pixels.data() + std::size_t(y) * std::size_t(dst.width);
    int x = x0;
    // The edge pixels one by one, the middle eight at a time.
    for (int done = 0; x < x1; ++x, u += du, v += dv) {
      if (wide && done == 0 && x + 8 <= x1) {
        const int iu = int(u >> 32), iv = int(v >> 32);
        if (unsigned(iu) < unsigned(sw - 1) && unsigned(iv) < unsigned(sh - 1)) {
          const int to = SampleRowWide(in, stride, sw, sh, u, v, du, dv, out, x, x1);
          u += du * (to - x), v += dv * (to - x);
          x = to;
          done = 1;
          if (x >= x1) break;
        }
      }
      const int iu = int(u >> 32), iv = int(v >> 32);
      const std::uint32_t fx = std::uint32_t(u >> 28) & 0xFu, fy = std::uint32_t(v >> 28) & 0xFu;
      if (unsigned(iu) < unsigned(sw - 1) && unsigned(iv) < unsigned(sh - 1)) {
        const std::uint32_t* r0 = in + std::size_t(iv) * stride + std::size_t(iu);
        out[x] = Mix(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)),
                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + stride)), fx, fy);
      } else if (iu >= -1 && iu < sw && iv >= -1 && iv < sh) {
        out[x] = Mix(Pair(at(iu, iv), at(iu + 1, iv)), Pair(at(iu, iv + 1), at(iu + 1, iv + 1)), fx, fy);
      }
    }
  }
}

}  // namespace engine
