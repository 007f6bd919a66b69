// Small value types shared by the whole engine: vectors, colours, rectangles,
// 2D affine transforms and easing curves.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Plain value arithmetic with no shared state: vectors and colours work component by component,
// and an affine matrix built from position, angles and scale maps points between spaces. Angles
// are kept in degrees and turned into radians just where a trigonometric function needs them.
// Matrices are chained with the outer space on the left, and the inverse leads back from the outer
// space to the inner one. The easing function shapes a progress value from 0 to 1, which can then
// drive an interpolation.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;

struct Vec2 {
  float x = 0.0f, y = 0.0f;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
};

struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SqrLength()); }
};

// t is not clamped, so a value outside 0 to 1 runs past the ends: from 10 to 20 with t = 1.5 gives
// 25. An OutBack ease depends on this to overshoot.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Moves `from` towards `to` by at most `maxStep`, never overshooting.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  Vec3 d = to - from;
  float len = d.Length();
  // Returning `to` itself makes the arrival exact, so callers can compare with ==. The zero test
  // still matters for a negative maxStep, where the division below would otherwise be by zero.
  if (len <= maxStep || len == 0.0f) return to;
  return from + d * (maxStep / len);
}

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // 0xRRGGBB with an optional alpha.
  static constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    // Bits above the low 24 are masked away: 0xFF8000 gives r = 1, g = 128/255 and b = 0.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // x, y: lower-left corner
  // All four edges count as inside, so two rectangles that share an edge both contain a point on
  // it. A negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

// Row-major 2x3 affine matrix: [a b tx; c d ty].
struct Affine {
  float a = 1, b = 0, tx = 0;
  float c = 0, d = 1, ty = 0;

  static Affine Make(Vec3 pos, Vec3 eulerDeg, Vec3 scale) {
    // Rotation about x and y has no depth in 2D; it reads as a squash of the
    // other axis, which is how cards turn over.
    float sx = scale.x * std::cos(eulerDeg.y * kDegToRad);
    float sy = scale.y * std::cos(eulerDeg.x * kDegToRad);
    float cz = std::cos(eulerDeg.z * kDegToRad), sz = std::sin(eulerDeg.z * kDegToRad);
    // Scales first, then turns about z, then moves. With scale (2, 1), z = 90 and position (5, 0),
    // the point (1, 0) lands on about (5, 2).
    return {cz * sx, -sz * sy, pos.x, sz * sx, cz * sy, pos.y};
  }
  Affine operator*(const Affine& o) const {
    // The right operand is applied first, so a parent's matrix goes on the left of its child's.
    return {a * o.a + b * o.c, a * o.b + b * o.d, a * o.tx + b * o.ty + tx,
            c * o.a + d * o.c, c * o.b + d * o.d, c * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  // A flat transform (a scale of 0 on an axis) covers no area.
  bool Invertible() const { return std::fabs(a * d - b * c) >= 1e-12f; }
  Affine Inverse() const {
    float det = a * d - b * c;
    // Uses the same threshold as Invertible; change them together. The zero matrix returned here
    // sends every point to the origin.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation has to be undone before the scale and turn: with scale 2 and tx = 6 the
    // inverse has tx = -3, so 10 maps to 5 - 3 = 2.
    return {ia, ib, -(ia * tx + ib * ty), ic, id, -(ic * tx + id * ty)};
  }
  float ScaleX() const { return std::sqrt(a * a + c * c); }
  float ScaleY() const { return std::sqrt(b * b + d * d); }
  // Reads the direction of the transformed x axis, so 270 degrees comes back as -90, and a
  // mirrored x axis reads as a half turn.
  float AngleDeg() const { return std::atan2(c, a) / kDegToRad; }
};

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InCubic, InOutCubic, OutBack, Step };

inline float ApplyEase(Ease e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    // Rises above 1 before settling: t = 0.5 gives about 1.09, while t = 0 and t = 1 still give 0
    // and 1.
    case Ease::OutBack: { const float c1 = 1.70158f, c3 = c1 + 1; float u = t - 1; return 1 + c3 * u * u * u + c1 * u * u; }
    case Ease::Step: return t < 1.0f ? 0.0f : 1.0f;
  }
  return t;
}

}  // namespace engine
