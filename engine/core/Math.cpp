/*
 * Converts colours to and from hex text and computes the damped spring step used for smooth
 * following. Channels are floats in code and two hex digits in text.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::FromHex(const std::string& text, Color& out) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
  float channels[4] = {1, 1, 1, 1};
  // Seven characters give three passes and leave alpha at 1; nine give four. "#FF8000" becomes 1,
  // 128/255 and 0. A bad digit returns before out is touched.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int hi = HexDigit(text[1 + i * 2]);
    int lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string Color::ToHex() const {
  // Clamping keeps each channel within two digits; 0.5 gives 127.5, which rounds to 128 and prints
  // as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(math::Clamp01(v) * 255.0f)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
  return buf;
}

Vec2 math::SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  // Also keeps the division by deltaTime further down away from zero.
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A close fit of e^-x for the spring's decay over one frame.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec2 change = current - target;
  // Limiting the distance the spring sees limits its speed: maxSpeed 10 with smoothTime 0.5 allows
  // a pull of at most 5 units.
  const float maxChange = maxSpeed * smoothTime;
  if (change.Length() > maxChange && change.Length() > 0)
    change = change * (maxChange / change.Length());
  const Vec2 reachable = current - change;
  const Vec2 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vec2 output = reachable + (change + temp) * decay;
  // Never past the target: stop on it instead.
  if (Vec2::Dot(target - current, output - target) > 0) {
    output = target;
    // output already equals target, so this clears the velocity and the next frame starts at rest.
    velocity = (output - target) / deltaTime;
  }
  return output;
}

}  // namespace engine
