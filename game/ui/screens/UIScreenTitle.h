#pragma once
// The title screen follows the screen state: its state machine's bool "Open" is on exactly while
// the state is Title.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventSubscriptions.h"

class UIScreenTitle : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UIScreenTitle>& b);

  bool wasOpenedEarlier() const { return _wasOpenedEarlier; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChangeScreenState();

  engine::Handle<engine::Animator> animator_;
  const int openId_ = engine::Animator::StringToHash("Open");
  bool _wasOpenedEarlier = false;
  EventSubscriptions subscriptions_;
};
