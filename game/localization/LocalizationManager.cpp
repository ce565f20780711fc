/*
 * Holds the game's language, set at start-up and changed on request. SetGameLanguage keeps the
 * manager and the catalogue's class-wide language equal. SaveDataLanguage then stores the choice,
 * plays the language's voice and announces the change.
 */
#include "game/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "game/audio/AudioController.h"
#include "game/configs/Prefs.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/localization/LocalizationData.h"

namespace Localization {

using LocalizationLibrary::Language;

void LocalizationManager::Describe(engine::TypeBuilder<LocalizationManager>& b) {
  b.Op("SaveDataLanguage", &LocalizationManager::SaveDataLanguage);
}

void LocalizationManager::OnCreate() {
  // A duplicate stops here, so it does not reset the language already in use.
  if (!ClaimInstance("LocalizationManager уже нициализирован!")) return;
  SetGameLanguage(ChooseStartLanguage());
}

void LocalizationManager::SetGameLanguage(Language language) {
  gameLanguage_ = language;
  // The catalogue's lookups read the language from there.
  LocalizationData::SetCurrentLanguage(language);
}

void LocalizationManager::SaveDataLanguage(Language language) {
  SetGameLanguage(language);
  Configs::GamePrefs().SetString(PlayerPrefsLanguage, engine::EnumToName(language));
  // A failed save only warns; the new language still applies for this run.
  if (auto result = Configs::GamePrefs().Flush(); !result)
    engine::Log::Warning("Cannot save the preferences: " + result.error());
  auto* root = Configs::RootConfig::Instance();
  // Read after the switch, so it is the new language's voice.
  const std::string voice = root ? root->localizationData.GetCurrentLanguageVoice() : std::string();
  if (!voice.empty())
    if (auto* audio = AudioController::Instance()) audio->PlayAudio_Voice(voice);
  // Sent last, so listeners that look up texts get the new language.
  EventManager::EventsGameState::TriggerEvent(CoreLibrary::EventGameState::OnChangeLanguage);
}

}  // namespace Localization
