// Captions: the words of the playing voice line in the current language, shown while the
// parents' switch is on and the line plays.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/configs/GameSettings.h"
#include "game/ui/panels/VoiceCaptions.h"
#include "tests/game/localization/LocalizationFixture.h"

using LocalizationLibrary::Language;

TEST_F(LocalizationTest, CaptionsShowTheWordsOfThePlayingLineWhileTheSwitchIsOn) {
  MakeManager();
  // The component sits on the parent and hides only the child strip, so hiding the words does not
  // switch off the object that must show them again.
  auto* object = engine::GameObject::Create("Captions");
  auto* strip = engine::GameObject::Create("CaptionStrip", &object->transform());
  auto* label = strip->AddComponent<engine::Label>();
  auto* captions = object->AddComponent<VoiceCaptions>();
  captions->strip = strip;
  captions->captionLabel = label;
  engine_.RunFrame();
  EXPECT_FALSE(strip->activeSelf());
  EXPECT_FALSE(Configs::GameSettings::CaptionsOn()) << "off until a parent turns them on";

  struct Case {
    const char* name;
    bool on;
    Language language;
    const char* clip;
    int framesAfter;  // frames run after the line starts
    const char* shown;
  };
  // Each row starts one line; 180 frames are enough for the short clip to run out by itself, while
  // 1 frame catches it still playing.
  const Case cases[] = {
      {"switch off", false, Language::EN, "audio/test/en_hello.wav", 1, ""},
      {"English line", true, Language::EN, "audio/test/en_hello.wav", 1, "Hello there!"},
      {"Russian line", true, Language::RU, "audio/test/ru_hello.wav", 1, "Привет!"},
      {"the line has ended", true, Language::EN, "audio/test/en_hello.wav", 180, ""},
      {"a clip without words", true, Language::EN, "audio/test/en_voice.wav", 1, ""},
  };
  for (const Case& c : cases) {
    // The setter only flips the switch, so it is called just when the state differs: once, at the
    // second row. The switch then stays on to the end.
    if (Configs::GameSettings::CaptionsOn() != c.on) Configs::GameSettings::SetCaptionsOnOff();
    Localization::LocalizationData::SetCurrentLanguage(c.language);
    controller_->PlayAudio_Voice(c.clip);
    engine_.RunFrames(c.framesAfter);
    EXPECT_EQ(captions->shownCaption(), c.shown) << c.name;
    EXPECT_EQ(strip->activeSelf(), std::string(c.shown) != "") << c.name;
    if (*c.shown) {
      EXPECT_EQ(label->text(), c.shown) << c.name;
    }
    // Stopping also gives the next row a hidden strip to start from.
    controller_->StopAudio_Voice();
    engine_.RunFrame();
    EXPECT_FALSE(strip->activeSelf()) << c.name << ": a stopped line takes its words away";
  }
  // The default is 0, so reading 1 proves that the value was stored.
  EXPECT_EQ(prefs_.GetInt("captions", 0), 1) << "the switch is remembered";
}
