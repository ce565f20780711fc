#pragma once
// A snowball moved straight (no physics) towards its end marker: by taps (each gives it a push
// that fades) or by swipes to the right over it. It grows towards the marker's size, turns as
// it rolls, moves the slider, and at the marker's x says "nextStep" once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"

class SnowballController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SnowballController>& b);

  bool clickOrSwipe = true;  // true: taps push the ball, false: swipes do
  float startPushForce = 5;
  float acceler_rot = 1;
  engine::Handle<engine::Camera> cam;  // optional: this part's own camera
  engine::Handle<engine::GameObject> endSnowball;
  engine::Handle<engine::Slider> slider;
  engine::Vec3 startCameraPosition;
  float pushForce = 0;

  bool canMove() const { return canMove_; }
  bool isCompleteMoving() const { return isCompleteMoving_; }
  float scale_step() const { return scale_step_; }

  void CallWhenClick();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void Swipe(engine::PointerEventData& data);
  void MoveBall();
  engine::Camera* WorldCamera() const;

  engine::Vec3 touchPos_;
  float scale_step_ = 0;
  bool canMove_ = false;
  bool isCompleteMoving_ = false;
  float startScale_ = 1;
  engine::Vec3 startSnowBallPosition_;
};
