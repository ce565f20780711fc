/*
 * Builds the content in the constructor: registers a component type for the mission scene, writes
 * the JSON files, encodes a picture and two voices, and saves the root configuration last. The
 * configuration exists twice, as rootConfig_ in memory and as a file on disk, so a change made in
 * memory reaches the validator after SaveRootConfig has run. Validate reads the folder as it
 * stands at that moment and turns the problems into text in the order the validator reports them.
 */
#include "tests/tools/ContentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Image.h"
#include "game/localization/LocalizationKeys.h"
#include "tests/support/WavBytes.h"
#include "tools/validator/ContentValidator.h"

namespace validator_tests {

namespace {
// A mission element: content finds it by its identifier, whatever its type.
class TestElement : public engine::Component {
 public:
  // The string is the key by which scene JSON sets the member.
  static void Describe(engine::TypeBuilder<TestElement>& b) {
    b.Field("m_UniqueElementID", &TestElement::m_UniqueElementID);
  }
  int m_UniqueElementID = 0;
};

// Takes its rows from the enum's own name list, so a new key is covered with no edit here. With
// "text" and "RU", a row holds the key's name and "text": "RU".
template <class Key>
engine::Json EveryKey(const char* valueField, const std::string& value) {
  engine::Json table = engine::Json::array();
  for (auto& [name, number] : engine::EnumNames<Key>::List())
    if (std::string_view(name) != "none") table.push_back({{"key", name}, {valueField, value}});
  return table;
}

engine::Json Language(const char* name, const std::string& voice) {
  return {
      {"language", name},
      {"localizedTextData", EveryKey<LocalizationLibrary::KEY_TEXT>("text", name)},
      {"localizedImageData", EveryKey<LocalizationLibrary::KEY_IMAGE>("file", "pictures/card.png")},
      {"localizedAudioData", {{{"key", "hello"}, {"file", voice}, {"description", "Hello!"}}}}};
}
}  // namespace

ContentFixture::ContentFixture() {
  // Must happen before Validate: mission.json names this type, and an unregistered one is reported
  // as an unknown component type.
  engine::TypeRegistry::Global().Register<TestElement>("TestElement");
  Write("build.json", R"({"scenes": ["scenes/start.json", "scenes/mission.json"]})");
  Write(
      "scenes/start.json",
      R"({"objects": [{"id": "app", "name": "App", "components": [{"type": "QuitApplication"}]}]})");
  Write("scenes/mission.json", R"({"objects": [{"id": "m", "name": "Mission", "components": [
          {"type": "TestElement", "m_UniqueElementID": 1}]}]})");
  Write("audio/mixer.json", R"({"groups": {"name": "Master", "children": [{"name": "Voice"}]}})");
  // The fixture's voice tone (a 440 Hz sine at half scale) measures about -9.5 LUFS.
  Write("audio/loudness.json", R"({"peakCeiling": -1, "groups": [
          {"name": "voices", "folder": "audio/voice", "target": -10, "min": -12, "max": -8}]})");

  std::string error;
  std::filesystem::create_directories(dir_.File("pictures"));
  EXPECT_TRUE(engine::SavePng(engine::Image(4, 4, engine::PackPixel(255, 200, 0, 255)),
                              dir_.File("pictures/card.png"), error))
      << error;
  // 0.05 s at 8000 Hz is 400 samples. The rate given to Tone has to match the default rate of
  // WavFormat, or the tone changes pitch and length.
  auto wav = testsupport::MakeWav({}, testsupport::Tone(440, 0.05, 8000));
  std::filesystem::create_directories(dir_.File("audio/voice"));
  EXPECT_TRUE(testsupport::WriteFile(dir_.File("audio/voice/hello_ru.wav"), wav));
  EXPECT_TRUE(testsupport::WriteFile(dir_.File("audio/voice/hello_en.wav"), wav));

  // RU comes first and EN second; tests reach English by index 1. The scenePath must also stand in
  // build.json, or the mission record is reported.
  rootConfig_ = {{"gameSettings",
                  {{"titleMusic", "audio/voice/hello_en.wav"},
                   {"keys_correctActionVoice", {"hello"}},
                   {"missionDataSettings",
                    {{{"missionSceneID", "m1"},
                      {"missionScene", {{"scenePath", "scenes/mission.json"}}},
                      {"previewVoiceKey", "hello"}}}}}},
                 {"localizationData",
                  {{"languageSettings",
                    {Language("RU", "audio/voice/hello_ru.wav"),
                     Language("EN", "audio/voice/hello_en.wav")}}}}};
  SaveRootConfig();
}

// A file that does not exist is no error here: remove returns false and the result is dropped.
void ContentFixture::Remove(const std::string& file) { std::filesystem::remove(dir_.File(file)); }

void ContentFixture::SaveRootConfig() { Write("configs/RootConfig.json", rootConfig_.dump(1)); }

std::vector<std::string> ContentFixture::Validate() const {
  std::vector<std::string> lines;
  validator::ValidationResult result = validator::ValidateContent(root());
  for (auto& problem : result.problems.items()) lines.push_back(validator::Format(problem));
  return lines;
}

}  // namespace validator_tests
