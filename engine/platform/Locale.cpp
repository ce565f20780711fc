/*
 * Picks the locale variable that counts, cuts the language code out of its value and falls back to
 * a fixed language if there is none.
 */
#include "engine/platform/Locale.h"

namespace engine {

std::string LanguageFromLocale(std::string_view locale) {
  // Without a separator end is npos and the whole name is taken as the code.
  size_t end = locale.find_first_of("_-.@");
  std::string_view code = locale.substr(0, end);
  // Language codes are two or three letters; this also rules out "C" and "POSIX".
  if (code.size() < 2 || code.size() > 3) return {};
  std::string language;
  for (char c : code) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // One character that is not an ASCII letter rejects the whole code, as in "e1".
    if (c < 'a' || c > 'z') return {};
    language += c;
  }
  return language;
}

std::string MessagesLocale(const EnvironmentLookup& environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    // The first non-empty value ends the search even if it names no language: LC_ALL "C" with LANG
    // "ru_RU" leads to the fallback.
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

std::string SystemLanguage(const EnvironmentLookup& environment) {
  std::string language = LanguageFromLocale(MessagesLocale(environment));
  return language.empty() ? kFallbackLanguage : language;
}

}  // namespace engine
