#pragma once
// Which language the game speaks: the one the player chose (kept under "Language"), or, before
// any choice, Russian on a Russian device and English on any other.
#include <string>

#include "game/localization/LocalizationKeys.h"

namespace Localization {

inline constexpr const char* PlayerPrefsLanguage = "Language";

// The stored choice, else the device's language; never written back.
LocalizationLibrary::Language ChooseStartLanguage();
// "RU" gives Russian; every other text, lower case "ru" included, gives English.
LocalizationLibrary::Language LanguageFromName(const std::string& name);

}  // namespace Localization
