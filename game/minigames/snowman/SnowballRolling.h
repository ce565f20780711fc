#pragma once
// A snowball pushed to the right by a finger pressed and moved right of where it went down: it
// grows, gets heavier and fills the bar as it nears its target, and stops on touching it. It
// rolls only during its scenario step; one press pushes for at most maxTouchHoldTime.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "game/minigames/snowman/RollingSize.h"

class SnowballRolling : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<SnowballRolling>& b);

  static constexpr const char* animator_parameter_isCorrectAction_1 = "isCorrectAction";
  static constexpr const char* animator_parameter_isActionAnyElement = "isActionAnyElement";
  static constexpr const char* animator_parameter_CompleteAction = "CompleteAction";

  int scenarioStep = 0;
  int completeAction = 0;
  int correctAction = 1;
  engine::Handle<engine::Camera> raycastCamera;
  engine::Handle<engine::GameObject> snowballTarget;
  RollingSize rollingSize{0.5f, 1.0f};
  float k_speed = 3;
  float maxSpeed = 5;
  float maxTouchHoldTime = 1;
  float maxWeight = 5;
  engine::Handle<engine::UiImage> progressFill;

  float K_distance() const { return SnowballProgress(distance_, initialDistance_); }
  bool RollOn() const { return SnowballRollOn(scenarioStep, completeAction, false); }
  bool goal() const { return goal_; }
  float scaling() const { return scaling_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Vec2 PointerWorld() const;
  void SetScaling(float value);

  engine::Handle<engine::Rigidbody2D> body_;
  engine::Vec2 startTouch_;
  engine::Vec2 initialSnowbalPosition_;
  float initialSnowbalRotation_ = 0;
  float scaling_ = 0.5f;
  float touchDistance_ = 0;
  float holdingTime_ = 0;
  float initialDistance_ = 0;
  float distance_ = 0;
  float initialDrag_ = 0;
  float initialAngularDrag_ = 0;
  bool goal_ = false;
  bool ready_ = false;
};
