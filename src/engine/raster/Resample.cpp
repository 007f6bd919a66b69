#include "engine/raster/Resample.h"

#include <emmintrin.h>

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
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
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
