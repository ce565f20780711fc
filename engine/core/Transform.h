#pragma once
// Position, rotation and scale of an object, local to its parent, with the world values derived.
// Rotation is in degrees about the screen's normal; z is depth and only orders drawing.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine2D Compose(Vec2 translation, float rotationDeg, Vec2 scale);
  Affine2D operator*(const Affine2D& o) const;  // this after o
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2D Inverse() const;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // Reparents; worldPositionStays keeps the world position, rotation and scale.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A child by name, or a path "A/B/C" below this transform.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s);

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 lossyScale() const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return localToWorld().Inverse().Apply(world); }
  Vec2 TransformDirection(Vec2 local) const;
  const Affine2D& localToWorld() const;
  float worldZ() const;

  // Bumped on every change of this transform or an ancestor; lets caches notice movement.
  unsigned version() const;
  // Bumped whenever any transform gets a new parent; lets caches of what lies above an object
  // skip the walk up while nothing was reparented.
  static unsigned hierarchyVersion() { return hierarchyVersion_; }

 private:
  void MarkDirty();
  void MarkSubtreeDirty();
  // Logs a refused position once, not at every layout pass that computes it again.
  void ReportRefusedPosition();
  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  mutable Affine2D world_{};
  mutable float worldZ_ = 0;
  mutable bool dirty_ = true;
  unsigned version_ = 0;
  bool refusalReported_ = false;  // until a finite position is accepted again
  static inline unsigned hierarchyVersion_ = 0;
};

}  // namespace engine
