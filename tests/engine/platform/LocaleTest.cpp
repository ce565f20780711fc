/*
 * Checks how a language code is cut out of a locale name and which environment variable supplies
 * that name.
 */
#include <gtest/gtest.h>

#include "engine/platform/Locale.h"
#include "tests/engine/platform/FakeEnvironment.h"

namespace engine {
namespace {

TEST(LocaleTest, LanguageFromLocaleName) {
  // An empty result means no language. Two or three letters are accepted, so "fil" passes, while
  // "russian" is too long and "r1" holds a digit.
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "ru"},
      {"en_US.UTF-8", "en"},
      {"ru", "ru"},
      {"RU", "ru"},
      {"de_DE@euro", "de"},
      {"sr@latin", "sr"},
      {"pt-BR", "pt"},
      {"fil_PH", "fil"},
      {"uk_UA.KOI8-U", "uk"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"r1_RU", ""},
      {"russian", ""},
      {"_RU", ""},
  };
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

TEST(LocaleTest, SystemLanguageComesFromTheFirstSetLocaleVariable) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* language;
  };
  // An empty variable is passed over like an unset one: LC_ALL="" with LC_MESSAGES=de_DE gives
  // "de". English is the answer when no language is found.
  const Case cases[] = {
      {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, "ru"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}, "de"},
      {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
      {{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, "en"},  // LC_ALL=C wins and names no language
      {{}, "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemLanguage(FakeEnvironment(c.environment)), c.language);
  }
}

}  // namespace
}  // namespace engine
