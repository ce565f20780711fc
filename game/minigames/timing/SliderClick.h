#pragma once
// Two bars that fill and empty in opposite directions along a curve. A press on the tap area
// while the left bar's value lies in the correct band counts once: the bars pause, the area is
// switched off and the mission hears a correct action. A press outside the band gets the
// correction voice and the bars run on.
#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"

class MissionAnimatorController;

class SliderClick : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SliderClick>& b);

  int m_UniqueElementID = 0;
  engine::Vec2 correct_length{0.4f, 0.6f};
  float slider_speed = 1;
  float correct_delay = 2;
  engine::Handle<engine::Slider> left_slider;
  engine::Handle<engine::Slider> right_slider;
  engine::Handle<engine::Collider2D> targetCollider;
  engine::Handle<engine::Camera> m_Camera;
  engine::Curve m_Acceleration;
  bool isStartPingPong = false;

  float pingpongValue() const { return pingpongValue_; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Press();
  bool PressTaken() const;
  engine::Routine Pause();

  engine::Handle<MissionAnimatorController> m_MissionAnimatorController;
  float pingpongValue_ = 0;
  float time_ = 0;
  bool isResetPingPong_ = false;
  float timeForWait_ = 0;
  engine::RoutineHandle pause_;
  bool checked_ = false;
};
