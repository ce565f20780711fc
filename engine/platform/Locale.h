#pragma once
// The device's language, read from the POSIX locale variables.
#include <string>
#include <string_view>

#include "engine/platform/Environment.h"

namespace engine {

// The language code of a locale name in lower case: "ru_RU.UTF-8" gives "ru", "pt-BR" gives
// "pt". Empty for names that carry no language ("C", "POSIX", "").
std::string LanguageFromLocale(std::string_view locale);

// The locale that decides the language of messages: the first non-empty of LC_ALL,
// LC_MESSAGES and LANG.
std::string MessagesLocale(const EnvironmentLookup& environment);

constexpr const char* kFallbackLanguage = "en";

// The language of MessagesLocale, or kFallbackLanguage when it names none.
std::string SystemLanguage(const EnvironmentLookup& environment);

}  // namespace engine
