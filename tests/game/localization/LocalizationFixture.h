/*
 * Prepares the surroundings the localization tests share and takes them down again. The
 * constructor installs the preference store, the device and the configuration as the current
 * global ones, and the destructor clears them. A test may then swap the device language, the
 * stored preferences or the configuration, and it does so before the step that reads them.
 * Managers are created on request, so each test decides what they find at their start.
 */
#pragma once
// A small two-language catalogue, a preference store kept in memory and a device whose language
// each test chooses.
#include <memory>
#include <string>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Texture.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/localization/LocalizationManager.h"
#include "tests/game/audio/AudioControllerFixture.h"

class LocalizationTest : public AudioControllerTest {
 protected:
  LocalizationTest() {
    engine::PreferenceStore::SetCurrent(&prefs_);
    SetDeviceLanguage("en");
    Clip("ru_voice", 1);
    Clip("en_voice", 1);
    Clip("ru_hello", 1);
    Clip("en_hello", 1);
    // The data is uneven on purpose of the lookups: Russian lists TEXT_Yes twice, and English
    // lacks TEXT_LikeTheGame and IMAGE_Brightway. Filling these gaps would take away the cases the
    // data tests rely on.
    Configs::RootConfig::InitializeFrom(engine::Json::parse(R"({"localizationData": {
      "languageSettings": [
        {"language": "RU", "icon": "ui/ru.png", "voice": "audio/test/ru_voice.wav",
         "localizedTextData": [{"key": "TEXT_Yes", "text": "Да"}, {"key": "TEXT_No", "text": "Нет"},
                               {"key": "TEXT_LikeTheGame", "text": "Нравится игра?"},
                               {"key": "TEXT_Yes", "text": "Second"}],
         "localizedImageData": [{"key": "IMAGE_TreeHouse", "file": "pictures/ru_tree.png"},
                                {"key": "IMAGE_Brightway", "file": "pictures/ru_logo.png"}],
         "localizedAudioData": [{"key": "hello", "file": "audio/test/ru_hello.wav",
                                 "description": "Привет!"}]},
        {"language": "EN", "icon": "ui/en.png", "voice": "audio/test/en_voice.wav",
         "localizedTextData": [{"key": "TEXT_Yes", "text": "Yes"}, {"key": "TEXT_No", "text": "No"}],
         "localizedImageData": [{"key": "IMAGE_TreeHouse", "file": "pictures/en_tree.png"}],
         "localizedAudioData": [{"key": "hello", "file": "audio/test/en_hello.wav",
                                 "description": "Hello there!"}]}]}})"),
                                        "test-root");
    // Stand for the picture files named above, so that those paths can be loaded without real
    // files.
    for (const char* name : {"ru_tree", "ru_logo", "en_tree"})
      engine_.assets().Put<engine::Sprite>(std::string("pictures/") + name + ".png",
                                           engine::Sprite::Placeholder(name));
    EventManager::EventsGameState::ResetForTests();
  }
  // The body runs before the members are destroyed, so the global pointers are cleared while
  // prefs_ and device_ still exist.
  ~LocalizationTest() override {
    EventManager::EventsGameState::ResetForTests();
    engine::DeviceServices::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
    Configs::RootConfig::Reset();
  }

  // Installs a new device with the given language. Call it before MakeManager(), since a manager
  // without a stored choice takes the device's language when it starts.
  void SetDeviceLanguage(const std::string& language) {
    engine::DeviceSettings settings;
    settings.language = language;
    settings.headless = true;
    device_ = std::make_unique<engine::DeviceServices>(settings);
    engine::DeviceServices::SetCurrent(device_.get());
  }
  // The object belongs to the engine, not to the caller. To start a second manager in the same
  // test, destroy the first one's object and run a frame.
  Localization::LocalizationManager* MakeManager(const std::string& name = "Localization") {
    return engine::GameObject::Create(name)->AddComponent<Localization::LocalizationManager>();
  }
  // Fetched anew on each call, so it follows a later InitializeFrom(). Do not keep the reference
  // across one.
  const Localization::LocalizationData& catalogue() {
    return Configs::RootConfig::Instance()->localizationData;
  }

  engine::PreferenceStore prefs_;
  std::unique_ptr<engine::DeviceServices> device_;
};
