/*
 * Declares a character driven by per-frame updates and by trigger contacts. The tuning values are
 * public fields, while the motion state stays private and is readable through const accessors, so
 * other components can watch it but not change it. CameraFollowCharacter holds handles to this
 * type.
 */
#pragma once
// The diver: swims towards a held finger with an eased speed, tilts and turns with its motion,
// and is pushed back for a moment by a crab it touches.
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"

class FreePlayCharacterController : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<FreePlayCharacterController>& b);
  // PickupElements declares the same tag text separately, so a change here must be made there too.
  static constexpr const char* CrabTag = "divingCrab";

  engine::Handle<engine::Camera> m_Camera;
  float speed = 1;
  engine::Curve acceleration;
  float timeMoveOutBounds = 0.5f;
  bool inverseFlipX = false;
  float angleZ = 0;
  std::vector<std::string> animations;
  engine::Vec2 boundsTouchWidth{0, 1};
  engine::Vec2 boundsTouchHeight{0, 1};

  engine::Vec3 target() const { return target_; }
  float easeValue() const { return ease_; }
  float speedFactor() const { return factor_; }
  bool isPushedBack() const { return pushedBack_; }

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void ChooseTarget();
  void Ease(float dt);
  void Swim(float dt);
  void Animate();
  void FaceAndTilt();
  // Being a routine, it can wait across frames while updates go on.
  engine::Routine PushBack();

  engine::Handle<engine::SkeletonAnimation> skeleton_;
  engine::Vec3 target_{};
  engine::Vec3 previous_{};
  float ease_ = 0;
  float factor_ = 0;
  float tilt_ = 0;
  float speedSign_ = 1;
  bool pushedBack_ = false;
  bool ready_ = false;
};
