#pragma once
// The window at the end of a mission. Opening it grants one of the mission's reward items, if
// any is left, and shows the confirm button that fits: the one leading to the new award, or the
// one without a reward.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"

class UIPopupWindowMissionEnd : public engine::Component,
                                public GameFoundation::SingleInstance<UIPopupWindowMissionEnd> {
 public:
  static void Describe(engine::TypeBuilder<UIPopupWindowMissionEnd>& b);

  engine::Handle<engine::GameObject> noRewardButton;
  engine::Handle<engine::GameObject> newRewardButton;

  void WindowOpen();
  void SetButton(bool isNewReward);

  void OnCreate() override;

 private:
  engine::Handle<engine::Animator> animator_;
  const int AnimatorParameterOpen = engine::Animator::StringToHash("Open");
};
