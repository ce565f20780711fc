/*
 * Checks what the catalogue returns for texts, pictures, clips and icons under the current
 * language. That language is static, so each test sets it before it reads. The first test uses the
 * two-language data of the fixture, the second replaces it with a single language that has no
 * tables. A missing text comes back as the name of its key, any other missing entry as an empty
 * string.
 */
#include <gtest/gtest.h>

#include "tests/game/localization/LocalizationFixture.h"

using LocalizationLibrary::KEY_IMAGE;
using LocalizationLibrary::KEY_TEXT;
using LocalizationLibrary::Language;

TEST_F(LocalizationTest, LookupsUseOnlyTheCurrentLanguage) {
  Localization::LocalizationData::SetCurrentLanguage(Language::EN);
  EXPECT_EQ(catalogue().GetLocalizedText(KEY_TEXT::TEXT_No), "No");
  // Present in Russian only: no fall back to the other language.
  EXPECT_EQ(catalogue().GetLocalizedText(KEY_TEXT::TEXT_LikeTheGame), "TEXT_LikeTheGame");
  EXPECT_EQ(catalogue().GetLocalizedImage(KEY_IMAGE::IMAGE_Brightway), "");
  EXPECT_EQ(catalogue().GetLocalizedImage(KEY_IMAGE::IMAGE_TreeHouse), "pictures/en_tree.png");
  EXPECT_EQ(catalogue().GetCurrentLanguageIcon(), "ui/en.png");
  EXPECT_EQ(catalogue().GetCurrentLanguageVoice(), "audio/test/en_voice.wav");
  EXPECT_EQ(catalogue().GetLanguageIcon(Language::RU), "ui/ru.png");

  Localization::LocalizationData::SetCurrentLanguage(Language::RU);
  EXPECT_EQ(catalogue().GetLocalizedText(KEY_TEXT::TEXT_Yes), "Да") << "the first of two wins";
  EXPECT_EQ(catalogue().GetLocalizedAudio("hello"), "audio/test/ru_hello.wav");
  // Differs from the stored "hello" only in its capital letter, which is enough to miss it.
  EXPECT_EQ(catalogue().GetLocalizedAudio("Hello"), "") << "clip keys keep their case";
}

TEST_F(LocalizationTest, ALanguageWithoutSettingFallsBackToNamesAndNothing) {
  // Replaces the fixture's configuration. catalogue() asks for the current instance on each call,
  // so the checks below read this data.
  Configs::RootConfig::InitializeFrom(
      engine::Json::parse(R"({"localizationData": {"languageSettings": [{"language": "RU"}]}})"),
      "one-language");
  Localization::LocalizationData::SetCurrentLanguage(Language::EN);
  EXPECT_EQ(catalogue().GetLocalizedText(KEY_TEXT::TEXT_Rate), "TEXT_Rate");
  // A value outside the enum has no name, so its number is returned as the text.
  EXPECT_EQ(catalogue().GetLocalizedText(static_cast<KEY_TEXT>(999)), "999");
  EXPECT_EQ(catalogue().GetLocalizedImage(KEY_IMAGE::IMAGE_TreeHouse), "");
  EXPECT_EQ(catalogue().GetLocalizedAudio("hello"), "");
  EXPECT_EQ(catalogue().GetCurrentLanguageIcon(), "");
  EXPECT_EQ(catalogue().GetCurrentLanguageVoice(), "");
  // A setting without tables reads as empty ones.
  Localization::LocalizationData::SetCurrentLanguage(Language::RU);
  EXPECT_EQ(catalogue().GetLocalizedText(KEY_TEXT::TEXT_Rate), "TEXT_Rate");
}
