/*
 * Provides the plain value types and scalar functions that positions, colours and timing are
 * computed with. Operations return new values, apart from the compound assignments on Vec2 and the
 * functions with output parameters. The interpolation functions do not clamp t, while the stepping
 * functions land exactly on their goal, so callers can test for arrival with ==.
 */
#pragma once
// Small value types shared by every engine area: vectors, colours and scalar helpers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this to get radians: 90 becomes about 1.5708.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares components exactly, with no tolerance; use math::Approximately on each component for
  // computed values.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root, so compare it with a squared distance.
  constexpr float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float l = Length();
    // A vector too short to have a dependable direction gives zero instead of a division by almost
    // nothing, so the result is not always of length 1.
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // t outside 0 to 1 extrapolates: 1.5 lands half the distance beyond b.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  // Moves towards the goal by at most maxStep and never passes it.
  static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float l = d.Length();
    // The second test guards the division below when maxStep is negative and the points coincide.
    // From (0, 0) to (3, 4) with maxStep 2 the length is 5, giving (1.2, 1.6).
    if (l <= maxStep || l < 1e-9f) return to;
    return from + d / l * maxStep;
  }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lies at z 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float l = d.Length();
    // Same arrival rule as in Vec2: within one step the goal itself is returned, free of rounding
    // error.
    if (l <= maxStep || l < 1e-9f) return to;
    return from + d * (maxStep / l);
  }
};

// Four float channels, opaque white by default. Values are not limited to 0..1 here; ToHex clamps
// them when writing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Multiplies channel by channel, alpha included, so white leaves the other colour unchanged.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
  static bool FromHex(const std::string& text, Color& out);
  std::string ToHex() const;
};

namespace math {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
  // Equal ends would divide by zero, so they give 0. Reversed ends work: a 10, b 0 and v 4 give -6
  // / -10 = 0.6.
  return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float MoveTowards(float from, float to, float maxStep) {
  // Returns the goal itself once it is within reach, so the value does not swing around it: from 5
  // to 2 by 1 gives 4, then 3, then 2.
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}
inline bool Approximately(float a, float b) {
  // The tolerance is a fixed 1e-5 up to magnitude 10 and grows with the values beyond that,
  // reaching 0.001 at 1000.
  return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
inline bool IsFinite(float v) { return std::isfinite(v); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Repeats t into [0, length).
inline float Repeat(float t, float length) {
  if (length <= 0) return 0;
  // floor rounds down, so negative times wrap too: t -1 with length 3 gives -1 + 3 = 2.
  float r = t - std::floor(t / length) * length;
  // For a tiny negative t the sum can round up to length itself, which lies outside the half-open
  // range.
  return r >= length ? 0 : r;
}
inline float PingPong(float t, float length) {
  if (length <= 0) return 0;
  float r = Repeat(t, length * 2);
  // Rises to length and falls back over a period of twice length: with length 2, t 3 gives 2 - |3
  // - 2| = 1.
  return length - std::fabs(r - length);
}
// Moves current towards target like a critically damped spring that settles in about
// smoothTime, never faster than maxSpeed and never past the target; velocity carries the motion
// from frame to frame.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
}  // namespace math

}  // namespace engine
