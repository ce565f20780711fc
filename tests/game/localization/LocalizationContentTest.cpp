// The shipped catalogue: every key in both languages, every picture and clip present and
// readable, the voice sets the settings draw from, and a preview voice for every mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "game/configs/RootConfig.h"
#include "tests/support/EngineFixture.h"

using namespace LocalizationLibrary;

namespace {

// The missions of the demo content; each needs a preview voice.
const char* const kMissions[] = {"t1_tv",     "t1_tidy",    "t1_laundry", "t1_garden", "t1_path",
                                 "t1_find",   "t2_airport", "t2_plane",   "t2_sea",    "t2_fishing",
                                 "t2_diving", "t3_snowman", "t3_river",   "t3_chase",  "t3_gifts",
                                 "t3_salad",  "t3_timing"};

class LocalizationContentTest : public testing_support::EngineTest {
 protected:
  // The audio and render types are registered because the tests load real clips and sprites. The
  // configuration is then read through the normal Initialize(), not from JSON written in the test.
  LocalizationContentTest() {
    engine::RegisterAudioTypes();
    engine::RegisterRenderTypes();
    Configs::RootConfig::Initialize();
  }
  // The configuration is static and would otherwise stay loaded for later tests.
  ~LocalizationContentTest() override { Configs::RootConfig::Reset(); }
  const Localization::LocalizationData& catalogue() {
    return Configs::RootConfig::Instance()->localizationData;
  }
  const Configs::GameSettings& settings() { return Configs::RootConfig::Instance()->gameSettings; }
  // Looks only in the given language's own list and compares keys exactly, so a voice found in the
  // other language does not count.
  bool HasVoice(const LanguageSetting& s, const std::string& key) {
    return std::any_of(s.localizedAudioData.begin(), s.localizedAudioData.end(),
                       [&](auto& e) { return e.key == key; });
  }
};

TEST_F(LocalizationContentTest, LoadsWithoutComplaint) {
  // The message after << is evaluated only when the check fails, so the first error is never read
  // from an empty list.
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors()[0];
  ASSERT_EQ(catalogue().languageSettings.size(), 2u);
  EXPECT_TRUE(catalogue().Find(Language::RU));
  EXPECT_TRUE(catalogue().Find(Language::EN));
}

TEST_F(LocalizationContentTest, EveryTextKeyHasARealTextInBothLanguages) {
  for (const LanguageSetting& s : catalogue().languageSettings)
    for (int k = 1; k < GetTextKeysCount(); ++k) {
      auto key = static_cast<KEY_TEXT>(k);
      auto found = std::find_if(s.localizedTextData.begin(), s.localizedTextData.end(),
                                [&](auto& e) { return e.key == key; });
      // Must stop the test on failure, because the entry is dereferenced right after.
      ASSERT_NE(found, s.localizedTextData.end())
          << engine::EnumToName(s.language) << " " << KeyName(key);
      EXPECT_FALSE(found->text.empty()) << KeyName(key);
      // A lookup that finds nothing returns the key's name. A text equal to that name would look
      // the same as a missing one.
      EXPECT_NE(found->text, KeyName(key));
    }
}

// The '$' marks where the colour goes. None would leave the hint without it, and two would leave
// the place unclear.
TEST_F(LocalizationContentTest, TheParentGateHintHasOnePlaceForTheColour) {
  for (Language language : {Language::RU, Language::EN}) {
    // GetLocalizedText reads the static current language, so it has to be set on each pass.
    Localization::LocalizationData::SetCurrentLanguage(language);
    std::string hint = catalogue().GetLocalizedText(KEY_TEXT::TEXT_ParentGate_PushTheButton);
    EXPECT_EQ(std::count(hint.begin(), hint.end(), '$'), 1) << hint;
  }
}

TEST_F(LocalizationContentTest, EveryPictureKeyHasAPictureInBothLanguages) {
  for (const LanguageSetting& s : catalogue().languageSettings) {
    // Collects the files of one language; a set drops repeats, which exposes two keys sharing a
    // picture.
    std::set<std::string> files;
    for (int k = 1; k < GetImageKeysCount(); ++k) {
      auto key = static_cast<KEY_IMAGE>(k);
      auto found = std::find_if(s.localizedImageData.begin(), s.localizedImageData.end(),
                                [&](auto& e) { return e.key == key; });
      ASSERT_NE(found, s.localizedImageData.end())
          << engine::EnumToName(s.language) << " " << KeyName(key);
      auto sprite = engine_.assets().Load<engine::Sprite>(found->file);
      ASSERT_TRUE(sprite) << found->file;
      // A loaded sprite can still be a placeholder, so a non-null result alone does not prove that
      // the picture exists.
      EXPECT_FALSE(sprite->isPlaceholder()) << found->file;
      files.insert(found->file);
    }
    // One less than the key count, because key 0 was skipped above.
    EXPECT_EQ(files.size(), static_cast<size_t>(GetImageKeysCount() - 1)) << "one picture per key";
    auto icon = engine_.assets().Load<engine::Sprite>(s.icon);
    EXPECT_TRUE(icon && !icon->isPlaceholder()) << s.icon;
  }
}

TEST_F(LocalizationContentTest, BothLanguagesSpeakTheSameKeysWithReadableClips) {
  const LanguageSetting* ru = catalogue().Find(Language::RU);
  const LanguageSetting* en = catalogue().Find(Language::EN);
  ASSERT_TRUE(ru && en);
  auto keys = [](const LanguageSetting& s) {
    std::vector<std::string> out;
    for (auto& e : s.localizedAudioData) out.push_back(e.key);
    return out;
  };
  // Compares the lists in order, so the two languages must hold the same keys in the same
  // sequence, repeats included.
  EXPECT_EQ(keys(*ru), keys(*en));
  for (const LanguageSetting* s : {ru, en}) {
    // The clip that speaks for the language itself is checked together with the keyed ones.
    std::vector<std::string> clips = {s->voice};
    for (auto& e : s->localizedAudioData) clips.push_back(e.file);
    for (const std::string& path : clips) {
      auto clip = engine_.assets().Load<engine::AudioClip>(path);
      ASSERT_TRUE(clip) << path;
      // All voices share one format, mono at 22050 Hz. The length limits catch clips that are
      // nearly empty or far too long.
      EXPECT_EQ(clip->channels(), 1) << path;
      EXPECT_EQ(clip->sampleRate(), 22050) << path;
      EXPECT_GT(clip->length(), 0.3f) << path;
      EXPECT_LT(clip->length(), 12.0f) << path;
    }
  }
}

TEST_F(LocalizationContentTest, VoiceSetsAndMissionPreviewsExistInBothLanguages) {
  EXPECT_GE(settings().keys_correctActionVoice.size(), 3u);
  EXPECT_GE(settings().keys_wrongActionVoice.size(), 3u);
  // A copy, so the keys added below do not change the settings.
  std::vector<std::string> needed = settings().keys_correctActionVoice;
  needed.insert(needed.end(), settings().keys_wrongActionVoice.begin(),
                settings().keys_wrongActionVoice.end());
  // Builds the key from the mission's name: "t1_tv" needs "preview_t1_tv".
  for (const char* mission : kMissions) needed.push_back(std::string("preview_") + mission);
  // Adds the preview keys the settings name themselves; a mission without one is passed over.
  for (auto& m : settings().missionDataSettings)
    if (!m.previewVoiceKey.empty()) needed.push_back(m.previewVoiceKey);
  for (const LanguageSetting& s : catalogue().languageSettings)
    for (const std::string& key : needed)
      EXPECT_TRUE(HasVoice(s, key)) << engine::EnumToName(s.language) << " " << key;
}

TEST_F(LocalizationContentTest, TheSettingsSoundsAndMusicAreReadable) {
  std::vector<std::string> clips = {settings().GetTitleMusic(), settings().GetSoundFinishAction(),
                                    settings().GetSoundFinishScene(),
                                    settings().GetSoundButtonClick()};
  for (auto& t : Configs::RootConfig::Instance()->gameSettings.themeDataSettings)
    clips.push_back(t.themeMusic);
  // The path is printed in quotes so that an empty one can be seen in the failure message.
  for (const std::string& path : clips)
    EXPECT_TRUE(engine_.assets().Load<engine::AudioClip>(path)) << "'" << path << "'";
}

}  // namespace
