#pragma once
// A rotation in 3D as a unit quaternion, and the rotation that looks from one point away from
// another: its forward axis (+z) points along from - to, its up axis (+y) as near the given up
// direction as that allows.
#include "engine/core/Math.h"

namespace GameFoundation {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  static constexpr Quaternion Identity() { return {}; }
  // The vector turned by this rotation.
  engine::Vec3 Rotate(engine::Vec3 v) const;
};

class Tools {
 public:
  // The identity when from and to coincide. An up direction along the forward axis (or zero)
  // leaves the turn about the forward axis free; a fixed perpendicular is used then.
  static Quaternion LookRotation(engine::Vec3 from, engine::Vec3 to, engine::Vec3 upwards);
};

}  // namespace GameFoundation
