/*
 * Tests how the game chooses, stores and announces its language. At its start a manager takes the
 * stored preference if there is one and otherwise the device's language; SaveDataLanguage then
 * changes it, speaks the new language's voice and raises an event. The language window leads to
 * the same stored choice and the same voice. Since only one manager may be active, tests that
 * simulate a later start destroy the first and run a frame before making the next.
 */
#include <gtest/gtest.h>

#include "game/ui/popups/UIPopupWindowLanguage.h"
#include "tests/game/localization/LocalizationFixture.h"

using LocalizationLibrary::KEY_TEXT;
using LocalizationLibrary::Language;

TEST_F(LocalizationTest, FirstStartFollowsTheDeviceWithoutStoringIt) {
  struct Case {
    const char* device;
    Language expected;
  };
  // Russian is chosen only for a Russian device; German stands for the rest and gets English.
  for (Case c : {Case{"ru", Language::RU}, Case{"en", Language::EN}, Case{"de", Language::EN}}) {
    SetDeviceLanguage(c.device);
    auto* manager = MakeManager();
    EXPECT_EQ(manager->GameLanguage(), c.expected) << c.device;
    EXPECT_EQ(Localization::LocalizationData::CurrentLanguage(), c.expected) << c.device;
    EXPECT_EQ(Localization::LocalizationData::Language(), c.expected) << c.device;
    // The guess must not be stored, or a later start would take it for the player's own choice and
    // ignore the device.
    EXPECT_FALSE(prefs_.HasKey("Language")) << c.device;
    // Frees the single manager slot; without this the next one would count as a duplicate and
    // switch itself off.
    engine::GameObject::Destroy(&manager->gameObject());
    engine_.RunFrame();
  }
}

// A stored choice outranks the device: after picking English, a new manager on the same Russian
// device still starts in English.
TEST_F(LocalizationTest, RussianDeviceSpeaksRussianUntilThePlayerPicksEnglish) {
  SetDeviceLanguage("ru");
  auto* manager = MakeManager();
  EXPECT_EQ(catalogue().GetLocalizedText(KEY_TEXT::TEXT_Yes), "Да");
  manager->SaveDataLanguage(Language::EN);
  EXPECT_EQ(prefs_.GetString("Language"), "EN");
  EXPECT_EQ(catalogue().GetLocalizedText(KEY_TEXT::TEXT_Yes), "Yes");

  // A later start on the same Russian device.
  engine::GameObject::Destroy(&manager->gameObject());
  engine_.RunFrame();
  EXPECT_EQ(MakeManager()->GameLanguage(), Language::EN);
}

// The device is Russian throughout, so an English result can only come from the stored value. Even
// an empty string counts as stored and does not fall back to the device.
TEST_F(LocalizationTest, OnlyTheExactStoredNameRUGivesRussian) {
  SetDeviceLanguage("ru");
  struct Case {
    const char* stored;
    Language expected;
  };
  for (Case c : {Case{"RU", Language::RU}, Case{"ru", Language::EN}, Case{"EN", Language::EN},
                 Case{"", Language::EN}, Case{"Russian", Language::EN}}) {
    prefs_.SetString("Language", c.stored);
    auto* manager = MakeManager();
    EXPECT_EQ(manager->GameLanguage(), c.expected) << '"' << c.stored << '"';
    EXPECT_EQ(Localization::LocalizationData::Language(), c.expected) << '"' << c.stored << '"';
    engine::GameObject::Destroy(&manager->gameObject());
    engine_.RunFrame();
  }
}

TEST_F(LocalizationTest, AStoredNumberIsReportedAndGivesEnglish) {
  SetDeviceLanguage("ru");
  // Has the wrong type for this key. The device is Russian, so getting English shows that the
  // device is not asked in this case either.
  prefs_.SetInt("Language", 0);
  EXPECT_EQ(MakeManager()->GameLanguage(), Language::EN);
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{
                "Saved preference 'Language' is not a language name; English is used"});
}

TEST_F(LocalizationTest, ChangingTheLanguageStoresSpeaksAndAnnouncesItEvenWhenUnchanged) {
  auto* manager = MakeManager();
  int announced = 0;
  // The listener is a plain function pointer, whose lambda cannot capture anything. The static
  // pointer gives it access to the local counter.
  static int* counter;
  counter = &announced;
  EventManager::EventsGameState::StartListening(CoreLibrary::EventGameState::OnChangeLanguage,
                                                EventListener::Of(+[] { ++*counter; }));
  manager->SaveDataLanguage(Language::RU);
  EXPECT_EQ(manager->GameLanguage(), Language::RU);
  EXPECT_EQ(prefs_.GetString("Language"), "RU");
  // Choosing the same language again is not skipped: it is announced a second time, and the voice
  // stops and starts over.
  manager->SaveDataLanguage(Language::RU);
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(TakePlays(), (std::vector<std::string>{"Voice play ru_voice", "Voice stop ru_voice",
                                                   "Voice play ru_voice"}));
}

TEST_F(LocalizationTest, ChangingToALanguageWithoutSettingPlaysNothing) {
  auto* manager = MakeManager();
  // Emptied after the manager started, so only the change itself meets the missing data. The
  // choice is still saved, and the missing voice is passed over without an error.
  Configs::RootConfig::InitializeFrom(engine::Json::parse(R"({"localizationData": {}})"), "empty");
  manager->SaveDataLanguage(Language::EN);
  EXPECT_EQ(prefs_.GetString("Language"), "EN");
  EXPECT_TRUE(TakePlays().empty());
  EXPECT_TRUE(log_.Errors().empty());
}

// The first manager keeps the slot; the second warns and is disabled, but its object remains.
TEST_F(LocalizationTest, ASecondManagerSwitchesItselfOff) {
  auto* first = MakeManager();
  auto* second = MakeManager("Second");
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{"LocalizationManager уже нициализирован!"});
  EXPECT_FALSE(second->enabled());
  EXPECT_EQ(Localization::LocalizationManager::Instance(), first);
}

TEST_F(LocalizationTest, TheLanguageWindowChoosesAtOnceAndSpeaksTheChoiceAgainWhenUnchanged) {
  MakeManager();
  auto* object = engine::GameObject::Create("LanguageWindow");
  auto* window = object->AddComponent<UIPopupWindowLanguage>();
  ASSERT_EQ(UIPopupWindowLanguage::Instance(), window);
  // A second window stays out of the way with the game's warning.
  auto* second =
      engine::GameObject::Create("LanguageWindow2")->AddComponent<UIPopupWindowLanguage>();
  EXPECT_EQ(UIPopupWindowLanguage::Instance(), window);
  EXPECT_FALSE(second->enabled());
  EXPECT_TRUE(
      log_.Contains("UIPopupWindowLanguage уже существует в игре! Можеть быть только один."));
  // Discards whatever has played so far, so the list below holds only the two choices.
  TakePlays();
  window->ChangeLanguage(Language::RU);
  // Repeats the choice on purpose: the running voice is stopped and played from the start.
  window->ChangeLanguage(Language::RU);
  EXPECT_EQ(prefs_.GetString("Language"), "RU");
  EXPECT_EQ(TakePlays(), (std::vector<std::string>{"Voice play ru_voice", "Voice stop ru_voice",
                                                   "Voice play ru_voice"}));
  window->ChangeLanguage(Language::EN);
  EXPECT_EQ(prefs_.GetString("Language"), "EN");
  EXPECT_EQ(catalogue().GetLocalizedText(KEY_TEXT::TEXT_Yes), "Yes");
}
