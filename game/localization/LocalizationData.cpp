/*
 * Answers lookups in the localization catalogue by scanning one language's tables. The getters go
 * through Find to reach that language's settings, then take the first entry whose key or clip name
 * matches. The current language is class-wide state, English until SetCurrentLanguage is called,
 * so it has to be set before the first lookup. The Describe functions tie field names to members
 * for the engine's struct builder.
 */
#include "game/localization/LocalizationData.h"

#include <filesystem>

#include "game/localization/LanguageChoice.h"

namespace LocalizationLibrary {

void LocalizationTextElement::Describe(engine::StructBuilder<LocalizationTextElement>& b) {
  b.Field("key", &LocalizationTextElement::key)
      .Field("text", &LocalizationTextElement::text)
      .Field("description", &LocalizationTextElement::description);
}
void LocalizationImageElement::Describe(engine::StructBuilder<LocalizationImageElement>& b) {
  b.Field("key", &LocalizationImageElement::key)
      .Field("file", &LocalizationImageElement::file)
      .Field("description", &LocalizationImageElement::description);
}
void LocalizationAudioElement::Describe(engine::StructBuilder<LocalizationAudioElement>& b) {
  b.Field("key", &LocalizationAudioElement::key)
      .Field("file", &LocalizationAudioElement::file)
      .Field("description", &LocalizationAudioElement::description);
}
void LanguageSetting::Describe(engine::StructBuilder<LanguageSetting>& b) {
  b.Field("language", &LanguageSetting::language)
      .Field("icon", &LanguageSetting::icon)
      .Field("voice", &LanguageSetting::voice)
      .Field("localizedAudioData", &LanguageSetting::localizedAudioData)
      .Field("localizedImageData", &LanguageSetting::localizedImageData)
      .Field("localizedTextData", &LanguageSetting::localizedTextData);
}

}  // namespace LocalizationLibrary

namespace Localization {

using namespace LocalizationLibrary;

void LocalizationData::Describe(engine::StructBuilder<LocalizationData>& b) {
  b.Field("languageSettings", &LocalizationData::languageSettings);
}

Language LocalizationData::CurrentLanguage() { return current_; }

// Consults the preference on each call, so it can differ from CurrentLanguage, which returns the
// value last set.
Language LocalizationData::Language() { return ChooseStartLanguage(); }

// The parameter type is written in full because inside the class Language names the member
// function. The result points into languageSettings and lasts only until that vector changes.
const LanguageSetting* LocalizationData::Find(LocalizationLibrary::Language language) const {
  for (auto& s : languageSettings)
    if (s.language == language) return &s;
  return nullptr;
}

std::string LocalizationData::GetLocalizedText(KEY_TEXT key) const {
  // A language without settings and a key without an entry both end at the key's name; an entry
  // with empty text is returned as it is.
  if (auto* s = Find(CurrentLanguage()))
    for (auto& e : s->localizedTextData)
      if (e.key == key) return e.text;
  return KeyName(key);
}

std::string LocalizationData::GetLocalizedImage(KEY_IMAGE key) const {
  if (auto* s = Find(CurrentLanguage()))
    for (auto& e : s->localizedImageData)
      if (e.key == key) return e.file;
  return {};
}

std::string LocalizationData::GetLocalizedAudio(const std::string& key) const {
  if (auto* s = Find(CurrentLanguage()))
    for (auto& e : s->localizedAudioData)
      if (e.key == key) return e.file;
  return {};
}

std::string LocalizationData::GetVoiceCaption(const std::string& clipName) const {
  // A file voices/hello.ogg has the stem hello, so clipName hello finds it; the comparison is
  // case-sensitive.
  if (auto* s = Find(CurrentLanguage()))
    for (auto& e : s->localizedAudioData)
      if (std::filesystem::path(e.file).stem().string() == clipName) return e.description;
  return {};
}

std::string LocalizationData::GetCurrentLanguageIcon() const {
  return GetLanguageIcon(CurrentLanguage());
}

std::string LocalizationData::GetCurrentLanguageVoice() const {
  auto* s = Find(CurrentLanguage());
  // Empty when the language has no settings, the same result as an unset voice.
  return s ? s->voice : std::string();
}

std::string LocalizationData::GetLanguageIcon(LocalizationLibrary::Language language) const {
  auto* s = Find(language);
  return s ? s->icon : std::string();
}

}  // namespace Localization
