#pragma once
// The settings screen: the music, sound, captions and statistics switches, the application's
// version and the credits. Its state machine takes the triggers "Open" and "Close" and the bools
// "Roll", "MusicOn", "SoundOn", "CaptionsOn" and "StatisticsOn" (the switches' pictures).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "game/core/EventSubscriptions.h"
#include "game/foundation/SingleInstance.h"

class UIScreenSettings : public engine::Component,
                         public GameFoundation::SingleInstance<UIScreenSettings> {
 public:
  static void Describe(engine::TypeBuilder<UIScreenSettings>& b);

  engine::Handle<engine::Label> appversionLabel;

  void SettingsOpen();
  void SettingsClose();
  void Button_MusicOnOff(bool isOn);
  void Button_SoundOnOff(bool isOn);
  // The captions switch: turns captions on or off and remembers it.
  void Button_CaptionsOnOff();
  // The "share statistics" switch: while off, no analytics service receives anything.
  void Button_StatisticsOnOff();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // "Version: 1.0" in the current language; written again when the language changes.
  void ShowVersion();

  EventSubscriptions subscriptions_;
  engine::Handle<engine::Animator> animator_;
  const int openId_ = engine::Animator::StringToHash("Open");
  const int closeId_ = engine::Animator::StringToHash("Close");
  const int rollId_ = engine::Animator::StringToHash("Roll");
  const int musicOnId_ = engine::Animator::StringToHash("MusicOn");
  const int soundOnId_ = engine::Animator::StringToHash("SoundOn");
  const int captionsOnId_ = engine::Animator::StringToHash("CaptionsOn");
  const int statisticsOnId_ = engine::Animator::StringToHash("StatisticsOn");
};
