#pragma once
// What moving to Papa and pulling Papa out share: taps push an invisible guide point along the
// way, the guide drifts back when the taps stop, the controlled object follows the guide, and
// close enough to the end the game succeeds.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"

class RescuePulling : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RescuePulling>& b);
  static constexpr const char* missionAnimator_isActionAnyElement = "isActionAnyElement";
  static constexpr const char* missionAnimator_isCorrectAction_1 = "isCorrectAction_1";

  int scenarioStep = 0;
  engine::Handle<engine::GameObject> controlledObject;
  engine::Handle<engine::GameObject> targetObject;
  engine::Handle<engine::UiImage> fillImage;
  float increase = 1;
  float decrease = 1;
  float velocity = 1;

  // The planar distance from the controlled object to the guide, never below 4, so the follow
  // never gets too slow near the guide.
  float Distance() const;
  float DeltaDistance() const;
  float moveValue() const { return moveValue_; }
  float fillValue() const { return fillValue_; }
  bool isReach() const { return isReach_; }

  void OnTouch();

  void OnStart() override;
  void OnUpdate() override;

 protected:
  // +1: the guide goes right from the start; -1: left.
  virtual float Direction() const = 0;
  virtual float SuccessDistance() const = 0;
  virtual void OnAcceptedTap() {}
  virtual void OnReach() = 0;

  float x_start = 0;
  float x_end = 0;
  float x_distance = 0;

 private:
  bool IsTapAccepted() const;
  void Follow(float dt);
  float moveValue_ = 0;
  float fillValue_ = 0;
  bool isReach_ = false;
  bool ready_ = false;
};
