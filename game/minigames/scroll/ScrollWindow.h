#pragma once
// A camera that scrolls sideways to follow a target (the room's active character, a reward)
// within bounds, easing a fraction of the remaining gap each frame; without a target it eases
// back to x = 0. One per scene: a second one disables itself.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/foundation/SingleInstance.h"

class ScrollWindow : public engine::Component, public GameFoundation::SingleInstance<ScrollWindow> {
 public:
  static void Describe(engine::TypeBuilder<ScrollWindow>& b);
  static ScrollWindow* instance() { return Instance(); }

  // Settings.
  float speed = 2;                        // smoothing rate per second
  engine::Vec2 bounds{-5, 5};             // min x, max x
  engine::Handle<engine::Camera> camera;  // its own when unset

  // Follows the theme room's active character, when there is a room.
  void CameraSetToCharacter();
  void CameraSetToReward(engine::GameObject* reward);
  void CameraTurnOn(bool isOn);

  engine::GameObject* target() const { return target_.Get(); }
  float targetX() const { return targetX_; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  engine::Handle<engine::GameObject> target_;
  float targetX_ = 0;
};
