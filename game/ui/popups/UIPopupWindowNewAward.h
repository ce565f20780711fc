/*
 * Declares a single-instance component that ties a reward image to an animator. The hash of the
 * "Open" name is computed once as each object is built, and stays constant for that object's life.
 */
#pragma once
// The window that presents the reward item just won after a mission.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/SingleInstance.h"

class UIPopupWindowNewAward : public engine::Component,
                              public GameFoundation::SingleInstance<UIPopupWindowNewAward> {
 public:
  static void Describe(engine::TypeBuilder<UIPopupWindowNewAward>& b);

  engine::Handle<engine::UiImage> rewardIcon;

  void WindowOpen();
  void OnCreate() override;

 private:
  engine::Handle<engine::Animator> animator_;
  const int openId_ = engine::Animator::StringToHash("Open");
};
