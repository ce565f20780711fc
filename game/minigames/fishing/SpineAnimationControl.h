#pragma once
// The big fish on the line: every tap adds strength, strength drains away (ten times faster a
// second after the last tap), and a full bar throws the fish into the boat.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UiImage.h"

class SpineAnimationControl : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SpineAnimationControl>& b);
  static constexpr const char* animator_blend = "Blend";
  static constexpr const char* missionAmimator_parameter_isCorrectAction = "isCorrectAction_1";
  static constexpr const char* missionAmimator_parameter_isActionAnyElement = "isActionAnyElement";

  std::string idle = "idle";
  std::string action = "action";
  std::string throughtOutBoat = "throw";
  float increase = 1;
  float decrease = 1;
  engine::Handle<engine::UiImage> fill;
  engine::Handle<engine::Animator> animator;

  bool IsTouch() const { return isTouch_; }
  void SetIsTouch(bool touch) { isTouch_ = touch; }
  bool isThrow() const { return isThrow_; }
  float timeValue() const { return timeValue_; }

  void Activate();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowStrength();
  engine::Handle<engine::SkeletonAnimation> skeleton_;
  bool isTouch_ = false;
  bool isThrow_ = false;
  float timeValue_ = 0;
  float lastTouchTime_ = 0;
  float decreaseBooster_ = 1;
};
