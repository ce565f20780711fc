#pragma once
// Windows that show a mission's title before it begins and ask before it is abandoned. Nothing in
// the flow opens them; bound button actions may.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/SingleInstance.h"

class UIPopupWindowMissionBegin : public engine::Component,
                                  public GameFoundation::SingleInstance<UIPopupWindowMissionBegin> {
 public:
  static void Describe(engine::TypeBuilder<UIPopupWindowMissionBegin>& b);

  engine::Handle<engine::UiImage> missionNameImage;

  void WindowOpen();
  void OnStart() override;

 private:
  engine::Handle<engine::Animator> animator_;
  const int animator_parameter_open = engine::Animator::StringToHash("Open");
};

class UIPopupWindowMissionAbort : public engine::Component,
                                  public GameFoundation::SingleInstance<UIPopupWindowMissionAbort> {
 public:
  static void Describe(engine::TypeBuilder<UIPopupWindowMissionAbort>& b);

  void WindowOpen();
  void OnStart() override;

 private:
  engine::Handle<engine::Animator> animator_;
  const int animator_parameter_open = engine::Animator::StringToHash("Open");
};
