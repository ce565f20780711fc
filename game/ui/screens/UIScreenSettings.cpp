/*
 * Drives the settings screen's state machine and keeps its pictures in step with the stored
 * settings. SettingsOpen plays the opening, writes the version line, sets the four switches from
 * the current values and then announces the screen; SettingsClose reverses the animation and
 * announces the close. The music and sound operations only show a state they are given, while the
 * captions and statistics operations change the setting, save it and show the result.
 */
#include "game/ui/screens/UIScreenSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "game/configs/Prefs.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"

void UIScreenSettings::Describe(engine::TypeBuilder<UIScreenSettings>& b) {
  b.Field("appversionLabel", &UIScreenSettings::appversionLabel)
      .Op("SettingsOpen", &UIScreenSettings::SettingsOpen)
      .Op("SettingsClose", &UIScreenSettings::SettingsClose)
      .Op("Button_MusicOnOff", &UIScreenSettings::Button_MusicOnOff)
      .Op("Button_SoundOnOff", &UIScreenSettings::Button_SoundOnOff)
      .Op("Button_CaptionsOnOff", &UIScreenSettings::Button_CaptionsOnOff)
      .Op("Button_StatisticsOnOff", &UIScreenSettings::Button_StatisticsOnOff);
}

void UIScreenSettings::OnCreate() {
  TakeInstance();
  animator_ = GetComponent<engine::Animator>();
}

void UIScreenSettings::OnEnable() {
  // Rewrites the version line on a language change while the component is enabled; SettingsOpen
  // writes it too, which covers changes made while it was disabled.
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeLanguage, this,
                        &UIScreenSettings::ShowVersion);
}

void UIScreenSettings::OnDisable() { subscriptions_.Clear(); }

void UIScreenSettings::ShowVersion() {
  auto* label = appversionLabel.Get();
  if (!label) return;
  auto* root = Configs::RootConfig::Instance();
  auto* device = engine::DeviceServices::Current();
  std::string caption = root ? root->localizationData.GetLocalizedText(
                                   LocalizationLibrary::KEY_TEXT::TEXT_ApplicationVersion)
                             : std::string();
  // The caption and the version are looked up separately, and whichever source is absent leaves
  // its side of the colon empty.
  label->SetText(caption + ": " + (device ? device->applicationVersion() : std::string()));
}

void UIScreenSettings::SettingsOpen() {
  if (auto* a = animator_.Get()) {
    a->SetTrigger(openId_);
    a->SetBool(rollId_, true);
  }
  ShowVersion();
  auto* root = Configs::RootConfig::Instance();
  // Without the root configuration the music and sound pictures keep their last state; the
  // captions and statistics values below do not need it.
  if (root) {
    Button_MusicOnOff(root->gameSettings.AudioMusicOn);
    Button_SoundOnOff(root->gameSettings.AudioSoundOn);
  }
  if (auto* a = animator_.Get()) {
    a->SetBool(captionsOnId_, Configs::GameSettings::CaptionsOn());
    a->SetBool(statisticsOnId_, Configs::GameSettings::ShareStatisticsOn());
  }
  EventManager::EventsGameState::TriggerEvent(CoreLibrary::EventGameState::OnOpenSettingsScreen);
}

void UIScreenSettings::SettingsClose() {
  if (auto* a = animator_.Get()) {
    a->SetTrigger(closeId_);
    a->SetBool(rollId_, false);
  }
  EventManager::EventsGameState::TriggerEvent(CoreLibrary::EventGameState::OnCloseSettingsScreen);
}

// Here isOn is the state to show, not a request to flip it, so SettingsOpen can call this without
// changing the setting.
void UIScreenSettings::Button_MusicOnOff(bool isOn) {
  if (auto* a = animator_.Get()) a->SetBool(musicOnId_, isOn);
}

void UIScreenSettings::Button_SoundOnOff(bool isOn) {
  if (auto* a = animator_.Get()) a->SetBool(soundOnId_, isOn);
}

void UIScreenSettings::Button_CaptionsOnOff() {
  bool on = Configs::GameSettings::SetCaptionsOnOff();
  // Flushed at once rather than left for a later save. A failed save is only logged: the picture
  // still takes the new value.
  if (auto saved = Configs::GamePrefs().Flush(); !saved)
    engine::Log::Warning("Cannot save the preferences: " + saved.error(), &gameObject());
  if (auto* a = animator_.Get()) a->SetBool(captionsOnId_, on);
}

void UIScreenSettings::Button_StatisticsOnOff() {
  bool on = Configs::GameSettings::SetShareStatisticsOnOff();
  if (auto saved = Configs::GamePrefs().Flush(); !saved)
    engine::Log::Warning("Cannot save the preferences: " + saved.error(), &gameObject());
  if (auto* a = animator_.Get()) a->SetBool(statisticsOnId_, on);
}
