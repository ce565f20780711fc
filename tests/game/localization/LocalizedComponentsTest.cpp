/*
 * Puts localized components next to their targets, changes the language through one manager and
 * checks what the targets then hold. Saving a language is the event that drives them, and the
 * checks follow it with no frame run between, so the refresh has to happen inside that call. The
 * filler tests set a key before the first frame, because that frame does the first filling. The
 * activator test has no such step: its markers move only when an event arrives.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTypes.h"
#include "game/localization/components/LocalizedAudioComponent.h"
#include "game/localization/components/LocalizedElementsActivator.h"
#include "game/localization/components/LocalizedImageComponent.h"
#include "game/localization/components/LocalizedTextComponent.h"
#include "tests/game/localization/LocalizationFixture.h"

using namespace Localization::Components;
using LocalizationLibrary::KEY_IMAGE;
using LocalizationLibrary::KEY_TEXT;
using LocalizationLibrary::Language;

class LocalizedComponentsTest : public LocalizationTest {
 protected:
  LocalizedComponentsTest() {
    // Set before the manager is made, since the tests expect Russian values without having saved
    // any language.
    SetDeviceLanguage("ru");
    manager_ = MakeManager();
  }
  // Braces evaluate from left to right, so the target is already on the object when the filler is
  // added.
  template <class Target, class Filler>
  std::pair<Target*, Filler*> Make(const std::string& name) {
    auto* object = engine::GameObject::Create(name);
    return {object->AddComponent<Target>(), object->AddComponent<Filler>()};
  }
  Localization::LocalizationManager* manager_;
};

TEST_F(LocalizedComponentsTest, TextFollowsEveryChangeWhileEnabledAndCatchesUpWhenSwitchedOn) {
  auto [label, text] = Make<engine::Label, LocalizedTextComponent>("YesLabel");
  text->key = KEY_TEXT::TEXT_Yes;
  EXPECT_EQ(label->text(), "") << "filled at start, not at the first enabling";
  engine_.RunFrame();
  EXPECT_EQ(label->text(), "Да");
  manager_->SaveDataLanguage(Language::EN);
  EXPECT_EQ(label->text(), "Yes");

  label->gameObject().SetActive(false);
  manager_->SaveDataLanguage(Language::RU);
  EXPECT_EQ(label->text(), "Yes") << "stale while switched off";
  label->gameObject().SetActive(true);
  EXPECT_EQ(label->text(), "Да");

  // A new key alone changes nothing yet; the language switch makes the label read it. The label
  // then shows the key's own name.
  text->key = KEY_TEXT::TEXT_LikeTheGame;
  manager_->SaveDataLanguage(Language::EN);
  EXPECT_EQ(label->text(), "TEXT_LikeTheGame");
}

TEST_F(LocalizedComponentsTest, ImageMissingInTheLanguageShowsNoPicture) {
  auto [image, localized] = Make<engine::UiImage, LocalizedImageComponent>("Logo");
  localized->key = KEY_IMAGE::IMAGE_Brightway;
  engine_.RunFrame();
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->name(), "ru_logo");
  manager_->SaveDataLanguage(Language::EN);
  // The Russian logo must be cleared, not left standing as a stale picture.
  EXPECT_FALSE(image->sprite());
}

TEST_F(LocalizedComponentsTest, AudioSourceGetsTheLanguagesClipWithoutPlayingIt) {
  auto [source, localized] = Make<engine::AudioSource, LocalizedAudioComponent>("Preview");
  source->SetPlayOnAwake(false);
  localized->key = "hello";
  engine_.RunFrame();
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->name(), "ru_hello");
  manager_->SaveDataLanguage(Language::EN);
  EXPECT_EQ(source->clip()->name(), "en_hello");
  localized->key = "missing";
  // No language changes here, so the refresh is asked for by hand; the unknown key must empty the
  // clip.
  localized->UpdateData();
  EXPECT_FALSE(source->clip());
  EXPECT_FALSE(source->isPlaying());
  // rfind from position 0 gives 0 only for names that begin with "Voice"; a play of "ru_hello"
  // would fail.
  for (auto& play : TakePlays()) EXPECT_EQ(play.rfind("Voice", 0), 0u) << play;
}

TEST_F(LocalizedComponentsTest, FillersWithoutTargetDoNothing) {
  auto* object = engine::GameObject::Create("Bare");
  object->AddComponent<LocalizedTextComponent>()->key = KEY_TEXT::TEXT_Yes;
  object->AddComponent<LocalizedImageComponent>()->key = KEY_IMAGE::IMAGE_TreeHouse;
  object->AddComponent<LocalizedAudioComponent>()->key = "hello";
  engine_.RunFrame();
  manager_->SaveDataLanguage(Language::EN);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(LocalizedComponentsTest, ActivatorSwitchesMarkersOnlyOnTheLanguageOrSettingsEvents) {
  auto marker = [](const std::string& name, std::vector<Language> languages) {
    auto* m = engine::GameObject::Create(name)->AddComponent<LocalizedElementActivate>();
    m->activateLanguage = std::move(languages);
    return m;
  };
  auto* russian = marker("RussianOnly", {Language::RU});
  auto* english = marker("EnglishOnly", {Language::EN});
  auto* both = marker("Both", {Language::EN, Language::RU});
  auto* none = marker("Never", {});
  auto* activator =
      engine::GameObject::Create("Activator")->AddComponent<LocalizedElementsActivator>();
  // The null entry checks that the activator steps over an empty slot in its list.
  activator->localizedElementActivates = {russian, english, both, none, nullptr};
  // One digit per marker in the order Russian, English, both, none, so "1010" means RussianOnly
  // and Both are on.
  auto shown = [&] {
    std::string out;
    for (auto* m : {russian, english, both, none}) out += m->gameObject().activeSelf() ? '1' : '0';
    return out;
  };
  activator->gameObject().SetActive(false);
  activator->gameObject().SetActive(true);
  EXPECT_EQ(shown(), "1111") << "enabling alone keeps the scene's layout";

  EventManager::EventsGameState::TriggerEvent(CoreLibrary::EventGameState::OnOpenSettingsScreen);
  // The empty language list matches no language, so the last marker goes off at the first event
  // and stays off.
  EXPECT_EQ(shown(), "1010");
  manager_->SaveDataLanguage(Language::EN);
  EXPECT_EQ(shown(), "0110");

  activator->gameObject().SetActive(false);
  manager_->SaveDataLanguage(Language::RU);
  EXPECT_EQ(shown(), "0110") << "not listening while switched off";
}
