#pragma once
// The base of the windows that open and close through their own operations: a state machine
// with the triggers "Open" and "Close". A window without a working state machine is a broken
// scene, so its start-up fails.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/foundation/CoreLibrary.h"

class UIWindow : public engine::Component {
 public:
  // Takes the state machine; throws "[UIPopupWindow] >>> Аниматор не найден у объекта [name]"
  // when the object has none or it has no controller.
  void OnCreate() override;
  virtual UIWindow* WindowOpen();
  // The theme is not used: every window looks the same for each theme.
  virtual UIWindow* WindowOpen(CoreLibrary::ThemeTitle themeTitle);
  virtual void WindowClose();

 protected:
  engine::Animator* animator() const { return animator_.Get(); }

 private:
  engine::Handle<engine::Animator> animator_;
  const int openId_ = engine::Animator::StringToHash("Open");
  const int closeId_ = engine::Animator::StringToHash("Close");
};
