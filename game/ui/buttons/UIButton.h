#pragma once
// The base of every click button of the screens and popups. One click throttle is shared by all
// buttons: a click within ClickDelay seconds of game time after an accepted click on any button
// is ignored, as is every click before the game accepts input. An accepted click plays the
// button-click sound and then runs the member's OnClick.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class UIButton : public engine::Component {
 public:
  static constexpr float ClickDelay = 0.75f;

  static void Describe(engine::TypeBuilder<UIButton>& b);

  // A click on this button, as a tap delivers it; false when the click was ignored.
  bool Click();
  // The game time before which clicks are ignored.
  static float NextAllowedClickTime() { return nextAllowedClickTime_; }
  // Tests start with a throttle that has never fired.
  static void ResetClickThrottle() { nextAllowedClickTime_ = 0; }

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 protected:
  virtual void OnClick() = 0;

 private:
  static inline float nextAllowedClickTime_ = 0;
};
