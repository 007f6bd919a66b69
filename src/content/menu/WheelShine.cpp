#include "content/menu/WheelShine.h"

#include <algorithm>
#include <cmath>

#include "engine/MarkedBoxes.h"

namespace content::menu {
namespace {

// Directions in units of a turn / (18 rays x 2048): a ray and a gap make 2048.
constexpr int kRays = 18;
constexpr int kPeriod = 2048;
constexpr int kTurn = kRays * kPeriod;
constexpr double kRayHalfWidth = 4.0 / 360.0 * kTurn;  // each ray is 8 degrees wide
constexpr int kRadiusSteps = 4;                        // radius indices per pixel
// Edges are as soft as the first drawing's (a third of the size, shown three
// times larger): three pixels.
constexpr double kSoftness = 3.0;
constexpr double kClear = 0.7;  // of the radius: under the wheel

std::uint32_t Pack(double a, double r, double g, double b) {  // premultiplied
  auto q = [](double v) { return std::uint32_t(std::clamp(std::lround(v * 255.0), 0l, 255l)); };
  return q(a) << 24 | q(r) << 16 | q(g) << 8 | q(b);
}

}  // namespace

WheelShine::WheelShine(int size) : size_(size), grains_((size + kChangeGrain - 1) / kChangeGrain) {
  const double c = size * 0.5, clear = c * kClear;
  const int steps = int(std::ceil(c * kRadiusSteps)) + 2;
  glow_.resize(std::size_t(steps));
  rays_.resize(std::size_t(steps));
  slope_.resize(std::size_t(steps));
  for (int i = 0; i < steps; ++i) {
    const double r = double(i) / kRadiusSteps;
    // Both fade from the clear middle's edge to the rim.
    const double t = std::clamp((r - clear) / (c - clear), 0.0, 1.0);
    const double edge = std::clamp((r - clear) / kSoftness + 0.5, 0.0, 1.0);
    const double ga = 0.5 * (1 - t) * edge, ra = 0.6 * (1 - t) * edge;
    glow_[std::size_t(i)] = Pack(ga, ga, 0.85 * ga, 0.45 * ga);
    const double keep = 1 - ra;
    rays_[std::size_t(i)] =
        Pack(ra + ga * keep, ra + ga * keep, 0.92 * ra + 0.85 * ga * keep, 0.6 * ra + 0.45 * ga * keep);
    // Coverage (of 256) lost per direction unit: that unit's length in pixels here.
    slope_[std::size_t(i)] = std::int32_t(std::lround(256.0 * (2 * M_PI * r / kTurn) / kSoftness * 256.0));
  }
  const double inner = clear - kSoftness, outer = c;
  // The ring's pixels with their direction, then sorted by it (a count per direction).
  std::vector<std::pair<std::uint32_t, Pixel>> ring;
  for (int y = 0; y < size; ++y) {
    const double dy = y + 0.5 - c;
    if (std::fabs(dy) >= outer) continue;
    const double xo = std::sqrt(outer * outer - dy * dy);
    const int x0 = std::max(0, int(std::floor(c - xo))), x1 = std::min(size, int(std::ceil(c + xo)));
    for (int x = x0; x < x1; ++x) {
      const double dx = x + 0.5 - c;
      const double r = std::hypot(dx, dy);
      if (r < inner || r > outer) continue;
      double dir = std::atan2(dy, dx) / (2 * M_PI);
      if (dir < 0) dir += 1;
      const auto ri = std::uint16_t(std::min(double(steps - 1), std::round(r * kRadiusSteps)));
      const auto phase = std::uint32_t(std::lround(dir * kTurn)) % kPeriod;
      const auto grain =
          std::uint16_t(std::uint32_t(y / kChangeGrain * grains_ + x / kChangeGrain) & 0xFFFFu);
      ring.push_back({phase, {std::uint32_t(y * size + x), ri, grain}});
    }
  }
  start_.assign(kPeriod + 1, 0);
  for (const auto& p : ring) ++start_[p.first + 1];
  for (int d = 0; d < kPeriod; ++d) start_[std::size_t(d + 1)] += start_[std::size_t(d)];
  pixels_.resize(ring.size());
  std::vector<std::uint32_t> next(start_.begin(), start_.end() - 1);
  for (const auto& p : ring) pixels_[next[p.first]++] = p.second;
}

void WheelShine::DrawPhases(int from, int to, std::uint32_t offset, engine::Image& dst,
                            std::vector<std::uint8_t>* marks) const {
  const std::int32_t halfWidth = std::int32_t(std::lround(kRayHalfWidth * 256.0));  // in 1/256 units
  std::uint32_t* out = dst.pixels.data();
  std::uint8_t* mark = marks ? marks->data() : nullptr;
  for (int phase = from; phase < to; ++phase) {
    const int p = phase & (kPeriod - 1);
    // The pixels' place in their ray's period, turned back by the shine's turn.
    const std::int32_t d = std::int32_t((std::uint32_t(p) + kTurn - offset) % kPeriod);
    const std::int32_t off = std::min(d, kPeriod - d) * 256;  // from the ray's middle, 1/256 units
    for (std::uint32_t i = start_[std::size_t(p)]; i < start_[std::size_t(p) + 1]; ++i) {
      const Pixel px = pixels_[i];
      if (mark) mark[px.grain] = 1;
      // Coverage of 256: half at the ray's edge, whole a pixel and a half inside.
      const std::int64_t cov = 128 + (std::int64_t(halfWidth - off) * slope_[px.radius] >> 16);
      const std::uint32_t g = glow_[px.radius], ray = rays_[px.radius];
      if (cov <= 0) {
        out[px.at] = g;
      } else if (cov >= 256) {
        out[px.at] = ray;
      } else {
        const auto k = std::uint32_t(cov), j = 256 - k;
        const std::uint32_t rb = ((g & 0xFF00FFu) * j + (ray & 0xFF00FFu) * k) >> 8;
        const std::uint32_t ag = ((g >> 8) & 0xFF00FFu) * j + ((ray >> 8) & 0xFF00FFu) * k;
        out[px.at] = (rb & 0xFF00FFu) | (ag & 0xFF00FF00u);
      }
    }
  }
}

namespace {

std::uint32_t Offset(float angleDeg) {
  double turn = std::fmod(double(angleDeg) / 360.0, 1.0);
  if (turn < 0) turn += 1;
  return std::uint32_t(std::lround(turn * kTurn)) % kTurn;
}

}  // namespace

void WheelShine::Draw(float angleDeg, engine::Image& dst, std::optional<float> drawnAt,
                      std::vector<std::array<int, 4>>* changed) const {
  const bool fresh = dst.width != size_ || dst.height != size_;
  if (fresh) dst = engine::Image(size_, size_);
  if (changed) changed->clear();
  const std::uint32_t offset = Offset(angleDeg);
  // How far the rays' edges moved, in direction units within a period (-1024 .. 1023).
  int moved = kPeriod;
  if (drawnAt && !fresh) {
    moved = int((offset + kTurn - Offset(*drawnAt)) % kPeriod);
    if (moved >= kPeriod / 2) moved -= kPeriod;
  }
  // Wider than any edge's soft zone (a pixel and a half at the smallest radius).
  const int zone = int(std::ceil(1.5 * kTurn / (2 * M_PI * size_ * 0.5 * kClear * 0.95))) + 1;
  if (std::abs(moved) * 2 + zone * 4 >= kPeriod) {
    DrawPhases(0, kPeriod, offset, dst, nullptr);
    if (changed) changed->push_back({0, 0, size_, size_});
    return;
  }
  // Squares are named by 16 bits: a shine of more says all of it changed.
  std::vector<std::uint8_t> marks;
  const bool marking = changed && grains_ * grains_ <= 65536;
  if (marking) marks.assign(std::size_t(grains_ * grains_), 0);
  // Each edge, at the ray's middle plus or minus half its width, swept from
  // where it was to where it is.
  const int half = int(std::lround(kRayHalfWidth));
  for (int side : {-1, 1}) {
    const int now = int(offset) + side * half, was = now - moved;
    const int from = std::min(now, was) - zone, to = std::max(now, was) + zone + 1;
    DrawPhases(from + kTurn, to + kTurn, offset, dst, marking ? &marks : nullptr);
  }
  if (!changed) return;
  if (!marking) {
    changed->push_back({0, 0, size_, size_});
    return;
  }
  *changed = engine::MarkedBoxes(marks.data(), grains_, grains_, kChangeGrain, size_, size_);
}

}  // namespace content::menu
