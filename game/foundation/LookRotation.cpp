#include "game/foundation/LookRotation.h"

#include <cmath>

namespace GameFoundation {

namespace {
using engine::Vec3;
Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 Normalized(Vec3 v) {
  float l = v.Length();
  return l > 0 ? v * (1 / l) : Vec3{};
}
constexpr float kTiny = 1e-6f;
}  // namespace

Vec3 Quaternion::Rotate(Vec3 v) const {
  Vec3 q{x, y, z};
  Vec3 t = Cross(q, v) * 2;
  return v + t * w + Cross(q, t);
}

Quaternion Tools::LookRotation(Vec3 from, Vec3 to, Vec3 upwards) {
  Vec3 diff = from - to;
  if (diff.Length() < kTiny) return Quaternion::Identity();
  Vec3 f = Normalized(diff);
  Vec3 r = Cross(upwards, f);
  if (r.Length() < kTiny) {
    // Up is along forward: any up perpendicular to forward will do; take world up, or world
    // forward when looking straight up or down.
    Vec3 helper = std::fabs(f.y) < 0.99f ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    r = Cross(helper, f);
  }
  r = Normalized(r);
  Vec3 u = Cross(f, r);
  // The rotation matrix with columns r, u, f, as a quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
  }
  float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace GameFoundation
