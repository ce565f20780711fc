/*
 * Checks that the localization tables are complete, adding each gap to the shared context as a
 * problem with its file and JSON path. Each language's settings are first checked on their own:
 * keys, asset files and captions. Then the languages are compared with the Language enum, and the
 * voice keys gathered in the context are looked up in each language found. That last step sees
 * only the uses recorded before the call, so the checks that fill voiceKeyUses must run first.
 */
#include "tools/validator/LocalizationChecks.h"

#include <set>

#include "game/localization/LocalizationData.h"
#include "tools/validator/ConfigChecks.h"
#include "tools/validator/ValidationContext.h"

namespace validator {

namespace {
using LocalizationLibrary::KEY_IMAGE;
using LocalizationLibrary::KEY_TEXT;
using LocalizationLibrary::Language;
using LocalizationLibrary::LanguageSetting;

// Every member of a key enum but `none`, which stands for "no key".
template <class Key, class Element>
void RequireEveryKey(ValidationContext& ctx, const std::vector<Element>& table,
                     const std::string& file, const std::string& path, const std::string& language,
                     const char* what) {
  // Keys are compared as ints because the enum list pairs each name with its number. A key that
  // appears twice in the table counts once here and is not reported.
  std::set<int> present;
  for (const Element& e : table) present.insert(static_cast<int>(e.key));
  for (auto& [name, value] : engine::EnumNames<Key>::List())
    if (std::string_view(name) != "none" && !present.count(value))
      ctx.Add(file, path, "no " + language + " " + what + " for " + name);
}

template <class Element>
void RequireFiles(ValidationContext& ctx, const std::vector<Element>& table,
                  const std::string& file, const std::string& path) {
  // The index goes into the path, so the file of row 2 is reported at "<path>/2/file". An empty
  // name is a problem here too, since CheckAssetFile requires a file.
  for (size_t i = 0; i < table.size(); ++i)
    ctx.CheckAssetFile(file, engine::JsonPathChild(engine::JsonPathChild(path, i), "file"),
                       table[i].file);
}

void CheckLanguage(ValidationContext& ctx, const LanguageSetting& s, const SectionLocation& at,
                   const std::string& path) {
  std::string language = engine::EnumToName(s.language);
  auto table = [&](std::string_view name) { return engine::JsonPathChild(path, name); };
  // Icon and voice are optional: an empty value is skipped here, because CheckAssetFile would
  // report it as "no file given".
  if (!s.icon.empty()) ctx.CheckAssetFile(at.file, table("icon"), s.icon);
  if (!s.voice.empty()) ctx.CheckAssetFile(at.file, table("voice"), s.voice);
  RequireEveryKey<KEY_TEXT>(ctx, s.localizedTextData, at.file, table("localizedTextData"), language,
                            "text");
  RequireEveryKey<KEY_IMAGE>(ctx, s.localizedImageData, at.file, table("localizedImageData"),
                             language, "picture");
  RequireFiles(ctx, s.localizedImageData, at.file, table("localizedImageData"));
  RequireFiles(ctx, s.localizedAudioData, at.file, table("localizedAudioData"));
  // The description of a voice line is its words: the captions show it while the line plays.
  for (size_t i = 0; i < s.localizedAudioData.size(); ++i)
    if (s.localizedAudioData[i].description.find_first_not_of(" \t\r\n") == std::string::npos)
      ctx.Add(at.file,
              engine::JsonPathChild(engine::JsonPathChild(table("localizedAudioData"), i),
                                    "description"),
              "no " + language + " caption for voice key '" + s.localizedAudioData[i].key + "'");
}

// Voice keys are strings compared exactly, so a difference in case or spacing counts as a missing
// clip.
bool HasVoice(const LanguageSetting& s, const std::string& key) {
  for (auto& e : s.localizedAudioData)
    if (e.key == key) return true;
  return false;
}
}  // namespace

void CheckLocalization(ValidationContext& ctx, const Localization::LocalizationData& data,
                       const SectionLocation& at) {
  std::string settingsPath = engine::JsonPathChild(at.path, "languageSettings");
  for (size_t i = 0; i < data.languageSettings.size(); ++i)
    CheckLanguage(ctx, data.languageSettings[i], at, engine::JsonPathChild(settingsPath, i));

  std::vector<const LanguageSetting*> languages;
  for (auto& [name, value] : engine::EnumNames<Language>::List()) {
    const LanguageSetting* s = data.Find(static_cast<Language>(value));
    // A language without settings gets one problem here and stays out of the list, so the voice
    // loop below neither dereferences null nor repeats the gap for each voice key.
    if (!s)
      ctx.Add(at.file, settingsPath, std::string("no settings for language ") + name);
    else
      languages.push_back(s);
  }
  // Reported where the key is used, not in the language table: a key used in two places and
  // missing from one language gives two problems.
  for (const VoiceKeyUse& use : ctx.voiceKeyUses)
    for (const LanguageSetting* s : languages)
      if (!HasVoice(*s, use.key))
        ctx.Add(use.file, use.path,
                "voice key '" + use.key + "' has no " + engine::EnumToName(s->language) + " clip");
}

}  // namespace validator
