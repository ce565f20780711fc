#pragma once
// An object swinging along two curves. A tap while it is over the target box is a good stop:
// it counts and the swing pauses for whole seconds (for good after `correctAction` good
// stops). A tap elsewhere is wrong: the object turns red and ignores taps until it swings back
// through a reset zone (a trigger tagged "sliderBounds").
#include <memory>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/render/SpriteRenderer.h"

class PendulumController : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<PendulumController>& b);
  static constexpr const char* kResetZoneTag = "sliderBounds";

  int correctAction = 1;
  int delayStopAction = 1;
  engine::Vec2 axis{1, 1};
  float speed = 1;
  engine::Curve moveX;
  engine::Curve moveY;
  engine::Handle<engine::GameObject> targeting;
  std::shared_ptr<engine::Sprite> yellow;
  std::shared_ptr<engine::Sprite> red;

  float velocity = 0;
  bool IsIncorrect() const { return isIncorrect_; }
  void SetIsIncorrect(bool value) { isIncorrect_ = value; }
  bool isStop() const { return isStop_; }
  bool validateOk() const { return validateOk_; }
  int correctActionCount() const { return correctActionCount_; }

  void CallStop();

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  engine::Routine GoodStop();
  void SetLook(const std::shared_ptr<engine::Sprite>& look);

  engine::Handle<engine::SpriteRenderer> sprite_;
  engine::Vec3 position_;
  float yOffset_ = 0;
  float time_ = 0;
  int correctActionCount_ = 0;
  bool isStop_ = false;
  bool isIncorrect_ = false;
  bool validateOk_ = false;
};
