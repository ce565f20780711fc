#pragma once
// The single-touch reader: once per frame, as a run system of the scheduler, it turns the
// device's touches into a few static values (began, held, ended, over the interface, the
// position in viewport units, a joystick offset from where the touch began, the camera ray).
// At start it caps the frame rate at the display's refresh rate, never above 60.
// GlobalCamera marks the cameras it may look through: the newest live one wins, since theme and
// mission cameras come and go over the start scene's.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "game/foundation/RuntimeUpdate.h"

namespace GameFoundation {

class GlobalCamera : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GlobalCamera>& b);
  // The camera of the newest GlobalCamera whose object is active; null when there is none.
  static engine::Camera* MainCamera();

  void OnCreate() override;
  void OnDestroy() override;
};

class InputManager : public engine::Component, public IRunSystem {
 public:
  static void Describe(engine::TypeBuilder<InputManager>& b);

  float sensitivity = 1;

  static bool TapBegan() { return tapBegan_; }
  static bool TapHold() { return tapHold_; }
  static bool TapEnd() { return tapEnd_; }
  static bool PointerOverTapBegan() { return pointerOverTapBegan_; }
  static bool PointerOverTapHold() { return pointerOverTapHold_; }
  static bool PointerOverTapEnd() { return pointerOverTapEnd_; }
  static engine::Vec2 TouchPosition() { return touchPosition_; }
  static engine::Vec2 Joystick() { return joystick_; }
  static engine::Ray CameraRay() { return cameraRay_; }
  // Where the current touch began, in viewport units ((0, 0) after an end).
  static engine::Vec2 TouchStartPosition() { return startPosition_; }

  // The frame-rate cap for a display: its rate truncated to whole frames, at most 60; 60 when
  // the display did not say.
  static int FrameRateCap(engine::RefreshRate rate);

  void OnStart() override;
  void OnDestroy() override;
  void Run() override;
  // Steps the outputs from one frame's touches (Run reads the device).
  void Read(int touchCount, const engine::Touch& touch, bool pointerOver);
  // Tests start from cleared outputs.
  static void ResetForTests();

 private:
  engine::Vec2 ToViewport(engine::Vec2 screen) const;

  engine::Handle<engine::Camera> _camera;
  bool registered_ = false;
  static inline engine::Vec2 startPosition_;
  static inline bool tapBegan_ = false, tapHold_ = false, tapEnd_ = false;
  static inline bool pointerOverTapBegan_ = false, pointerOverTapHold_ = false,
                     pointerOverTapEnd_ = false;
  static inline engine::Vec2 touchPosition_, joystick_;
  static inline engine::Ray cameraRay_;
};

}  // namespace GameFoundation
