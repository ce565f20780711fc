/*
 * Derives several buttons from UIButton that differ in what OnClick does and in the fields a scene
 * sets on them, and adds a separate control that takes pointer events directly. The derived
 * buttons leave the handling of the tap to the base class and supply just the reaction.
 */
#pragma once
// Buttons of the family: actions bound with the scene, a preset action of the flow, the reward
// showcase opener; and the press-and-release control without throttle or click sound.
#include "engine/core/ActionList.h"
#include "engine/ui/Label.h"
#include "game/foundation/CoreLibrary.h"
#include "game/localization/LocalizationKeys.h"
#include "game/ui/buttons/UIButton.h"

class UIButtonEvent : public UIButton {
 public:
  static void Describe(engine::TypeBuilder<UIButtonEvent>& b);
  engine::ActionList OnPushButton;

 protected:
  void OnClick() override { OnPushButton.Invoke(); }
};

class UIButtonPreset : public UIButton {
 public:
  static void Describe(engine::TypeBuilder<UIButtonPreset>& b);
  CoreLibrary::UIButtonPreset uiButtonPreset = CoreLibrary::UIButtonPreset::none;

 protected:
  void OnClick() override;
};

class UIButtonLanguage : public UIButton {
 public:
  static void Describe(engine::TypeBuilder<UIButtonLanguage>& b);
  LocalizationLibrary::Language language = LocalizationLibrary::Language::RU;

 protected:
  void OnClick() override;
};

class UIButtonRewardsOpen : public UIButton {
 public:
  static void Describe(engine::TypeBuilder<UIButtonRewardsOpen>& b);
  CoreLibrary::ThemeTitle themeTitle = CoreLibrary::ThemeTitle::none;
  engine::Handle<engine::Label> outputOpenElementsCount;  // optional

  void OnEnable() override;

 protected:
  void OnClick() override;
};

// Not a UIButton, so it has to choose and handle its pointer kinds itself; the two lists let press
// and release run different actions.
class UIButtonPressed : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UIButtonPressed>& b);
  engine::ActionList OnPointerDownAction;
  engine::ActionList OnPointerUpAction;

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  bool pressed_ = false;
};
