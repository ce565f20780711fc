/*
 * Picks the start-up language from the stored preference, falling back to the device only when
 * nothing is stored.
 */
#include "game/localization/LanguageChoice.h"

#include <variant>

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "game/configs/Prefs.h"

namespace Localization {

using LocalizationLibrary::Language;

Language LanguageFromName(const std::string& name) {
  return name == "RU" ? Language::RU : Language::EN;
}

Language ChooseStartLanguage() {
  const engine::PreferenceStore& prefs = Configs::GamePrefs();
  if (const engine::PreferenceValue* stored = prefs.Find(PlayerPrefsLanguage)) {
    if (const auto* name = std::get_if<std::string>(stored)) return LanguageFromName(*name);
    // A value of another type still counts as a choice, so the device is not asked.
    engine::Log::Warning(std::string("Saved preference '") + PlayerPrefsLanguage +
                         "' is not a language name; English is used");
    return Language::EN;
  }
  const auto* device = engine::DeviceServices::Current();
  // Without device services, or with a language code other than ru, this gives English.
  return LanguageFromName(device && device->systemLanguage() == "ru" ? "RU" : "EN");
}

}  // namespace Localization
