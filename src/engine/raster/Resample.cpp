#include "engine/raster/Resample.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// The four pixels mixed by weights out of 256, channel by channel in 16-bit
// lanes: down the columns (at most 255 x 256), then across.
inline std::uint32_t Mix(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10, std::uint32_t p11,
                         std::uint32_t fx, std::uint32_t fy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p00)), zero);
  const __m128i topRight = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p01)), zero);
  const __m128i bottom = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p10)), zero);
  const __m128i bottomRight = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p11)), zero);
  const __m128i wy = _mm_set1_epi16(short(fy)), wy0 = _mm_set1_epi16(short(256 - fy));
  const __m128i half = _mm_set1_epi16(128);
  const __m128i left = _mm_srli_epi16(
      _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(top, wy0), _mm_mullo_epi16(bottom, wy)), half), 8);
  const __m128i right = _mm_srli_epi16(
      _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(topRight, wy0), _mm_mullo_epi16(bottomRight, wy)), half),
      8);
  const __m128i wx = _mm_set1_epi16(short(fx)), wx0 = _mm_set1_epi16(short(256 - fx));
  const __m128i mixed = _mm_srli_epi16(
      _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(left, wx0), _mm_mullo_epi16(right, wx)), half), 8);
  return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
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
      const std::uint32_t fx = std::uint32_t(u >> 24) & 0xFFu, fy = std::uint32_t(v >> 24) & 0xFFu;
      if (unsigned(iu) < unsigned(sw - 1) && unsigned(iv) < unsigned(sh - 1)) {
        const std::uint32_t* r0 = in + std::size_t(iv) * stride + std::size_t(iu);
        const std::uint32_t* r1 = r0 + stride;
        out[x] = Mix(r0[0], r0[1], r1[0], r1[1], fx, fy);
      } else if (iu >= -1 && iu < sw && iv >= -1 && iv < sh) {
        out[x] = Mix(at(iu, iv), at(iu + 1, iv), at(iu, iv + 1), at(iu + 1, iv + 1), fx, fy);
      }
    }
  }
}

}  // namespace engine
