#pragma once
// A snowball pushed by swipes to the right: the longer the swipe (up to maxStrenght pixels),
// the stronger the push, for at most maxTouchTime per press. It grows and gets heavier as it
// nears its target, fills the bar, and stops on touching the target. Without a mission it
// always rolls and writes nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiImage.h"
#include "game/minigames/snowman/RollingSize.h"

class Snowballing : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<Snowballing>& b);

  static constexpr const char* animator_parameter_isCorrectAction_1 = "isCorrectAction";
  static constexpr const char* animator_parameter_isActionAnyElement = "isActionAnyElement";
  static constexpr const char* animator_parameter_CompleteAction = "CompleteAction";

  int scenarioStep = 0;
  int completeAction = 0;
  int correctAction = 1;
  engine::ForceMode2D forceMode2D = engine::ForceMode2D::Force;
  float forceStrenght = 0.1f;
  float maxStrenght = 200;
  float mass = 1;
  float massModifier = 1;
  RollingSize rollingSize{0.5f, 1.0f};
  engine::Handle<engine::GameObject> target;
  float maxTouchTime = 1;
  engine::Handle<engine::UiImage> progressFill;

  float DistanceToTarget() const;
  float Distance() const { return SnowballProgress(DistanceToTarget(), initialDistanceToTarget_); }
  bool RollOn() const { return SnowballRollOn(scenarioStep, completeAction, true); }
  bool isStopPlay() const { return isStopPlay_; }
  float scaling() const { return scaling_; }
  float distanceTouch() const { return distanceTouch_; }

  void Reset();

  void OnCreate() override;
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void SetScaling(float value);

  engine::Handle<engine::Rigidbody2D> body_;
  engine::Vec2 initialPosition_;
  float initialRotation_ = 0;
  engine::Vec2 initialScale_{1, 1};
  float initialDrag_ = 0;
  float initialAngilarDrag_ = 0;
  engine::Vec2 startTouch_;
  engine::Vec2 dragTouch_;
  float scaling_ = 0.5f;
  float distanceTouch_ = 0;
  float initialDistanceToTarget_ = 0;
  float touchTimeCounter_ = 0;
  bool isStopPlay_ = false;
  bool created_ = false;
};
