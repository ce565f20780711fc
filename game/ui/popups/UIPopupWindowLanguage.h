#pragma once
// The language window: one button per language. A choice takes effect at once (the language's
// own voice says its name) and the window stays open until the player goes back.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"
#include "game/localization/LocalizationKeys.h"

class UIPopupWindowLanguage : public engine::Component,
                              public GameFoundation::SingleInstance<UIPopupWindowLanguage> {
 public:
  static void Describe(engine::TypeBuilder<UIPopupWindowLanguage>& b);

  void OnCreate() override;
  void WindowOpen();
  void ChangeLanguage(LocalizationLibrary::Language language);

 private:
  engine::Handle<engine::Animator> animator_;
  const int animator_parameter_open = engine::Animator::StringToHash("Open");
};
