#pragma once
// The localization catalogue: per language, tables of texts, pictures and voice clips. Pictures
// and clips are content paths. Lookups use the current game language and never fail: texts fall
// back to the key's member name, pictures and clips to nothing (an empty path).
#include <string>
#include <vector>

#include "game/localization/LocalizationKeys.h"

namespace LocalizationLibrary {

struct LocalizationTextElement {
  KEY_TEXT key = KEY_TEXT::none;
  std::string text;
  std::string description;
  LocalizationTextElement() = default;
  LocalizationTextElement(KEY_TEXT k, std::string t, const std::string& d = "")
      : key(k), text(std::move(t)) {
    if (!d.empty()) description = d;
  }
  static void Describe(engine::StructBuilder<LocalizationTextElement>& b);
};

struct LocalizationImageElement {
  KEY_IMAGE key = KEY_IMAGE::none;
  std::string file;
  std::string description;
  static void Describe(engine::StructBuilder<LocalizationImageElement>& b);
};

struct LocalizationAudioElement {
  std::string key;
  std::string file;
  std::string description;
  LocalizationAudioElement() = default;
  LocalizationAudioElement(std::string k, std::string f, const std::string& d = "")
      : key(std::move(k)), file(std::move(f)) {
    if (!d.empty()) description = d;
  }
  static void Describe(engine::StructBuilder<LocalizationAudioElement>& b);
};

struct LanguageSetting {
  Language language = Language::RU;
  std::string icon;
  std::string voice;
  std::vector<LocalizationAudioElement> localizedAudioData;
  std::vector<LocalizationImageElement> localizedImageData;
  std::vector<LocalizationTextElement> localizedTextData;
  static void Describe(engine::StructBuilder<LanguageSetting>& b);
};

}  // namespace LocalizationLibrary

namespace Localization {

class LocalizationData {
 public:
  std::vector<LocalizationLibrary::LanguageSetting> languageSettings;
  static void Describe(engine::StructBuilder<LocalizationData>& b);

  std::string GetLocalizedText(LocalizationLibrary::KEY_TEXT key) const;
  std::string GetLocalizedImage(LocalizationLibrary::KEY_IMAGE key) const;
  std::string GetLocalizedAudio(const std::string& key) const;
  // The words of the voice clip named clipName (its file's name without folder and extension)
  // in the current language: the audio element's description, the line it speaks. Empty for a
  // clip that is not in the table.
  std::string GetVoiceCaption(const std::string& clipName) const;
  std::string GetCurrentLanguageIcon() const;
  std::string GetCurrentLanguageVoice() const;
  std::string GetLanguageIcon(LocalizationLibrary::Language language) const;
  const LocalizationLibrary::LanguageSetting* Find(LocalizationLibrary::Language language) const;

  // The language the stored preference names, read afresh (the device's language before any
  // choice); the game itself uses the manager's GameLanguage.
  static LocalizationLibrary::Language Language();

  // The language every lookup uses; the localization manager keeps it.
  static LocalizationLibrary::Language CurrentLanguage();
  static void SetCurrentLanguage(LocalizationLibrary::Language language) { current_ = language; }

  // The loaded root configuration's catalogue, for the records and components that look keys up
  // (so they need not know the configuration); null before it is loaded. The root configuration
  // keeps it.
  static const LocalizationData* Active() { return active_; }
  static void SetActive(const LocalizationData* catalogue) { active_ = catalogue; }

 private:
  static inline LocalizationLibrary::Language current_ = LocalizationLibrary::Language::EN;
  static inline const LocalizationData* active_ = nullptr;
};

}  // namespace Localization
