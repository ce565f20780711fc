/*
 * Checks the validator from two sides: complete content must pass with a known summary, and a row
 * of kBrokenContent must give exactly its listed problems. For a row, the test builds a new
 * ContentFixture, lets breakIt damage it, then compares the lines of Validate with expected. Rows
 * change files through Write, Remove or WriteTone, or edit the root configuration in memory, which
 * has no effect until SaveRootConfig. Expected lines stand in the order the validator reports
 * them, which can differ from the order of the edits or of the document.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/support/PngBytes.h"
#include "tests/support/WavBytes.h"
#include "tests/tools/ContentFixture.h"
#include "tools/validator/ContentValidator.h"

namespace validator_tests {
namespace {

TEST(ContentValidatorTest, CompleteContentHasNoProblemsAndASummary) {
  ContentFixture content;
  auto result = validator::ValidateContent(content.root());
  for (auto& p : result.problems.items()) ADD_FAILURE() << validator::Format(p);
  // A file counts once however often it is named: card.png serves the picture rows of both
  // languages and hello_en.wav is also titleMusic, yet with hello_ru.wav the total is 3. The one
  // configuration file is RootConfig.json, as both sections are written inside it.
  EXPECT_EQ(
      validator::Summary(result.counts),
      "Content is valid: 2 scenes, 0 templates, 0 controllers, 0 clips, 0 skeletons, 1 mixer, "
      "1 configuration file, 3 picture and sound files checked");
}

// One broken piece of otherwise complete content, and every line the validator must print.
struct BrokenContent {
  // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
  const char* name;
  std::function<void(ContentFixture&)> breakIt;
  std::vector<std::string> expected;
};

// GoogleTest finds this by its name and parameter type; without it a failing row would be printed
// as raw bytes.
void PrintTo(const BrokenContent& c, std::ostream* os) { *os << c.name; }

class BrokenContentTest : public ::testing::TestWithParam<BrokenContent> {};

// ElementsAreArray compares count, text and order, so an extra problem fails a row just as a
// missing one does.
TEST_P(BrokenContentTest, ReportsEveryProblemWithFileAndPath) {
  ContentFixture content;
  GetParam().breakIt(content);
  EXPECT_THAT(content.Validate(), ::testing::ElementsAreArray(GetParam().expected));
}

// Index 1 is English because the fixture lists RU first. The reference points into the
// configuration in memory; once element 0 is erased, English sits at index 0 and this no longer
// finds it.
engine::Json& English(ContentFixture& c) {
  return c.rootConfig()["localizationData"]["languageSettings"][1];
}
// Indexing a missing key through this reference creates it, which lets rows fill in settings the
// fixture leaves out.
engine::Json& Settings(ContentFixture& c) { return c.rootConfig()["gameSettings"]; }

// Replaces a clip with `seconds` of a 440 Hz tone at 8000 Hz (silence for amplitude 0); an
// amplitude over 1 is clipped at full scale.
void WriteTone(ContentFixture& c, const std::string& file, float amplitude, double seconds = 0.5) {
  auto samples = testsupport::Tone(amplitude > 0 ? 440 : 0, seconds, 8000, amplitude);
  // Amplitude 2 would swing between -2 and 2; clamping flattens the peaks at full scale, which is
  // what the clipping check looks for.
  for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
  // The empty Write comes first so that a new folder such as audio/sounds exists before WriteFile
  // opens the path.
  c.Write(file, "");
  ASSERT_TRUE(testsupport::WriteFile(c.root() + "/" + file, testsupport::MakeWav({}, samples)));
}

// Neighbouring string literals join into one, so a comma is what ends an expected line; leaving
// one out merges two problems into one string.
const BrokenContent kBrokenContent[] = {
    {"SceneLoadErrorsOfTheEngine",
     [](ContentFixture& c) {
       // An unknown type does not stop the check: component 1 is still read, and its bad operation
       // and its bad target get a line each.
       c.Write("scenes/start.json", R"({"objects": [{"id": "app", "components": [
         {"type": "Nope"},
         {"type": "TimedActions", "actions": [{"target": {"ref": "ghost"}, "op": "Jump"}]}]}]})");
     },
     {"scenes/start.json at /objects/0/components/0/type: unknown component type 'Nope'",
      "scenes/start.json at /objects/0/components/1/actions/0/op: no registered type has an "
      "operation 'Jump'",
      "scenes/start.json at /objects/0/components/1/actions/0/target: no object with id 'ghost' "
      "in this document"}},
    {"BuildListEntries",
     [](ContentFixture& c) {
       // The entry of the wrong type at index 3 is reported before the missing file at index 2, so
       // the lines do not follow the list.
       c.Write(
           "build.json",
           R"({"scenes": ["scenes/start.json", "scenes/mission.json", "scenes/gone.json", 3]})");
     },
     {"build.json at /scenes/3: expected a scene path",
      "build.json at /scenes/2: file 'scenes/gone.json' does not exist"}},
    {"TemplatesAndTheTemplatesTheyUse",
     [](ContentFixture& c) {
       // The scene names bush and gone, while leaf is named by bush alone, so its line proves that
       // templates are followed through templates. The missing one yields two lines: the failed
       // load, and the place that uses it.
       c.Write(
           "scenes/start.json",
           R"({"objects": [{"prefab": "prefabs/bush.json"}, {"prefab": "prefabs/gone.json"}]})");
       c.Write("prefabs/bush.json", R"({"object": {"components": [
         {"type": "QuitApplication", "colour": 1}], "children": [{"prefab": "prefabs/leaf.json"}]}})");
       c.Write("prefabs/leaf.json", R"({"object": {"name": "Leaf", "colour": 2}})");
     },
     {"prefabs/bush.json at /object/components/0/colour: unknown field 'colour' of QuitApplication",
      "prefabs/leaf.json at /object/colour: unknown key 'colour'",
      "scenes/start.json: Cannot load prefabs/gone.json: cannot open the file",
      "scenes/start.json at /objects/1/prefab: cannot use template 'prefabs/gone.json' (missing, "
      "or no \"object\")"}},
    {"ElementIdentifiersOnePerSceneAboveZero",
     [](ContentFixture& c) {
       // The first use of an identifier stands and the later one is reported, naming the earlier
       // place. Here 1 occurs in the first object and again in its child, and 0 is out of range.
       // Placing bush.json twice repeats its 7, so the second placement, /objects/2, is reported
       // against /objects/1.
       c.Write("scenes/mission.json", R"({"objects": [{"components": [
           {"type": "TestElement", "m_UniqueElementID": 1},
           {"type": "TestElement", "m_UniqueElementID": 0}],
         "children": [{"components": [{"type": "TestElement", "m_UniqueElementID": 1}]}]},
         {"prefab": "prefabs/bush.json"}, {"prefab": "prefabs/bush.json"}]})");
       c.Write("prefabs/bush.json",
               R"({"object": {"components": [{"type": "TestElement", "m_UniqueElementID": 7}]}})");
     },
     {"scenes/mission.json at /objects/0/components/1/m_UniqueElementID: m_UniqueElementID must "
      "be a whole number above 0, found 0",
      "scenes/mission.json at /objects/0/children/0/components/0/m_UniqueElementID: "
      "m_UniqueElementID 1 is already used at /objects/0/components/0/m_UniqueElementID",
      "scenes/mission.json at /objects/2: m_UniqueElementID 7 of template prefabs/bush.json at "
      "/object/components/0/m_UniqueElementID is already used at /objects/1 of template "
      "prefabs/bush.json at /object/components/0/m_UniqueElementID"}},
    {"LocalizationTablesCompleteWithFiles",
     [](ContentFixture& c) {
       // Row 3 is the fourth text key, TEXT_Authors_GameDesign. The rows follow the enum's order,
       // so a key inserted before it changes the expected name.
       English(c)["localizedTextData"].erase(3);
       English(c)["localizedImageData"].erase(0);
       // The index counts after the erase above: the row that was third is now at 1, and the
       // expected path uses that new position.
       English(c)["localizedImageData"][1]["file"] = "pictures/gone.png";
       // Gives two problems, an empty file and no caption. RU lacks this key too, but no line is
       // expected for that, since nothing in the content uses 'bye'.
       English(c)["localizedAudioData"].push_back({{"key", "bye"}, {"file", ""}});
       c.SaveRootConfig();
     },
     {"configs/RootConfig.json at /localizationData/languageSettings/1/localizedTextData: no EN "
      "text for TEXT_Authors_GameDesign",
      "configs/RootConfig.json at /localizationData/languageSettings/1/localizedImageData: no EN "
      "picture for IMAGE_MorrowkinLogo",
      "configs/RootConfig.json at /localizationData/languageSettings/1/localizedImageData/1/file: "
      "file 'pictures/gone.png' does not exist",
      "configs/RootConfig.json at /localizationData/languageSettings/1/localizedAudioData/1/file: "
      "no file given",
      "configs/RootConfig.json at /localizationData/languageSettings/1/localizedAudioData/1/"
      "description: no EN caption for voice key 'bye'"}},
    {"LocalizationInAFileOfItsOwn",
     [](ContentFixture& c) {
       English(c)["localizedTextData"].erase(3);
       // The section has to be written out before the next statement replaces it with a path. In
       // its own file it is the root, so the expected path starts at /languageSettings without
       // /localizationData.
       c.Write("configs/Localization.json", c.rootConfig()["localizationData"].dump());
       c.rootConfig()["localizationData"] = "configs/Localization.json";
       c.SaveRootConfig();
     },
     {"configs/Localization.json at /languageSettings/1/localizedTextData: no EN text for "
      "TEXT_Authors_GameDesign"}},
    {"LocalizationFileMissing",
     [](ContentFixture& c) {
       // One missing file gives two lines, the failed load and the field that names it. No missing
       // texts or voices are expected after that, although the settings still use 'hello'.
       c.rootConfig()["localizationData"] = "configs/Gone.json";
       c.SaveRootConfig();
     },
     {"configs/RootConfig.json: Cannot load configs/Gone.json: cannot open the file",
      "configs/RootConfig.json at /localizationData: cannot load 'configs/Gone.json'"}},
    {"BothLanguagesPresent",
     [](ContentFixture& c) {
       // The uses of 'hello' in the settings add no lines about RU clips; the absent language is
       // reported once.
       c.rootConfig()["localizationData"]["languageSettings"].erase(0);
       c.SaveRootConfig();
     },
     {"configs/RootConfig.json at /localizationData/languageSettings: no settings for language "
      "RU"}},
    {"VoiceKeysOfScenesAndRecordsInBothLanguages",
     [](ContentFixture& c) {
       // Voice keys are used in three kinds of place here: a scene component, a mission record and
       // a list of keys. 'bye' gets an English clip below, so it lacks RU alone, while 'preview'
       // and 'oops' lack both and take two lines each. 'oops' is at index 1, after a 'hello' that
       // passes.
       c.Write("scenes/start.json", R"({"objects": [{"components": [
         {"type": "LocalizedAudioComponent", "key": "bye"}]}]})");
       Settings(c)["missionDataSettings"][0]["previewVoiceKey"] = "preview";
       Settings(c)["keys_wrongActionVoice"] = {"hello", "oops"};
       English(c)["localizedAudioData"].push_back(
           {{"key", "bye"}, {"file", "audio/voice/hello_en.wav"}, {"description", "Bye!"}});
       c.SaveRootConfig();
     },
     {"scenes/start.json at /objects/0/components/0/key: voice key 'bye' has no RU clip",
      "configs/RootConfig.json at /gameSettings/missionDataSettings/0/previewVoiceKey: voice key "
      "'preview' has no RU clip",
      "configs/RootConfig.json at /gameSettings/missionDataSettings/0/previewVoiceKey: voice key "
      "'preview' has no EN clip",
      "configs/RootConfig.json at /gameSettings/keys_wrongActionVoice/1: voice key 'oops' has no "
      "RU clip",
      "configs/RootConfig.json at /gameSettings/keys_wrongActionVoice/1: voice key 'oops' has no "
      "EN clip"}},
    {"ControllersClipsAndTheOperationsOfClipEvents",
     [](ContentFixture& c) {
       // Event 2's asset is reported before event 1's function, because LoadAnimDocument scans the
       // document for assets before CheckClipEvents looks at the operations.
       c.Write("anim/wave.clip.json", R"({"length": 1, "events": [
         {"time": 0, "function": "Quit"}, {"time": 0.5, "function": "Dance"},
         {"time": 0.6, "function": "PlayAudio_Voice", "asset": "audio/voice/gone.wav"}]})");
       // Controllers are checked before clip files, so these lines come ahead of those of
       // wave.clip.json. 'Fly' belongs to a clip written inside the controller and is reported
       // under the controller's path. The voice key of the unknown behaviour is still collected,
       // and its two lines come last, when voice keys are looked up.
       c.Write("anim/idle.controller.json", R"({"parameters": [{"name": "go", "type": "bool"}],
         "layers": [{"name": "Base", "states": [
           {"name": "Idle", "clip": {"length": 1, "events": [{"time": 1, "function": "Fly"}]},
            "behaviours": [{"type": "NoSuchBehaviour", "stepVoiceKey": "bye"}],
            "transitions": [{"to": "Wave", "conditions": [{"parameter": "jump"}]},
                            {"to": "Nowhere", "conditions": [{"parameter": "go"}]}]},
           {"name": "Wave", "clip": "anim/wave.clip.json"}]}]})");
     },
     {"anim/idle.controller.json at /layers/0/states/0/behaviours/0/type: unknown behaviour type "
      "'NoSuchBehaviour'",
      "anim/idle.controller.json at /layers/0/states/0/transitions/0/conditions/0/parameter: "
      "unknown parameter 'jump'",
      "anim/idle.controller.json at /layers/0/states/0/transitions/1/to: unknown state 'Nowhere' "
      "in layer 'Base'",
      "anim/idle.controller.json at /layers/0/states/0/clip/events/0/function: no registered "
      "type has an operation 'Fly'",
      "anim/wave.clip.json at /events/2/asset: file 'audio/voice/gone.wav' does not exist",
      "anim/wave.clip.json at /events/1/function: no registered type has an operation 'Dance'",
      "anim/idle.controller.json at /layers/0/states/0/behaviours/0/stepVoiceKey: voice key 'bye' "
      "has no RU clip",
      "anim/idle.controller.json at /layers/0/states/0/behaviours/0/stepVoiceKey: voice key 'bye' "
      "has no EN clip"}},
    {"CatalogueFilesAndScenes",
     [](ContentFixture& c) {
       Settings(c)["titleMusic"] = "audio/music/gone.wav";
       // A mission without a scene is catalogued only; a theme needs one.
       Settings(c)["missionDataSettings"].push_back({{"missionSceneID", "m2"}});
       // The fixture's mission is record 0 and "m2" is record 1, so this one is reported as 2. Its
       // build index and its unlisted scene are separate problems.
       Settings(c)["missionDataSettings"].push_back(
           {{"sceneBuildIndex", 1}, {"missionScene", {{"scenePath", "scenes/gone.json"}}}});
       // Theme 0 has a scene from the build list and a missing icon; theme 1 has a name and no
       // scene, so each gives one line.
       Settings(c)["themeDataSettings"] = {{{"themeScene", {{"scenePath", "scenes/start.json"}}},
                                            {"themeIcon", "pictures/gone.png"}},
                                           {{"themeName", "Empty"}}};
       // This picture exists, so the reward must add no line.
       Settings(c)["rewardItems"] = {{{"itemUnlockSprite", "pictures/card.png"}}};
       c.SaveRootConfig();
     },
     {"configs/RootConfig.json at /gameSettings/missionDataSettings/2/sceneBuildIndex: a build "
      "index is not read: the record names its scene as \"missionScene\": {\"scenePath\": ...}",
      "configs/RootConfig.json at /gameSettings/themeDataSettings/1/themeScene: names no scene "
      "(\"scenePath\")",
      "configs/RootConfig.json at /gameSettings/missionDataSettings/2/missionScene/scenePath: "
      "scene 'scenes/gone.json' is not in the build list",
      "configs/RootConfig.json at /gameSettings/titleMusic: file 'audio/music/gone.wav' does not "
      "exist",
      "configs/RootConfig.json at /gameSettings/themeDataSettings/0/themeIcon: file "
      "'pictures/gone.png' does not exist"}},
    {"SkeletonsMixerAndUndecodablePictures",
     [](ContentFixture& c) {
       c.Remove("audio/mixer.json");
       // A parent has to be listed before its child; 'body' is not listed at all.
       c.Write("skeletons/bad.json",
               R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "body"}]})");
       // Picture rows in both languages use this file, but it is reported once, at the first place
       // that names it.
       c.Write("pictures/card.png", "not a picture");
     },
     {"skeletons/bad.json at /bones/1/parent: unknown bone 'body' (a parent comes before its "
      "children)",
      "audio/mixer.json: the audio mixer is missing",
      "configs/RootConfig.json at /localizationData/languageSettings/0/localizedImageData/0/file: "
      "Cannot load picture pictures/card.png: the file is not a PNG picture"}},
    {"PictureWithDamagedPixelData",
     [](ContentFixture& c) {
       // Unlike plain text in its place, the altered file is still recognised as a PNG and fails
       // when its pixel data is decoded.
       c.Write("pictures/card.png", testsupport::WithDamagedPixelData(c.Read("pictures/card.png")));
     },
     {"configs/RootConfig.json at /localizationData/languageSettings/0/localizedImageData/0/file: "
      "Cannot load picture pictures/card.png: the PNG picture's data is damaged (IDAT: invalid "
      "stored block lengths)"}},
    {"PathsOutsideTheContentFolderAndNumbersBeyondTheirType",
     [](ContentFixture& c) {
       Settings(c)["themeDataSettings"][0]["themeIcon"] = "../outside.png";
       // A scene from the build list keeps this theme from being reported for naming none, which
       // leaves the icon as its one problem.
       Settings(c)["themeDataSettings"][0]["themeScene"]["scenePath"] = "scenes/start.json";
       // The path is refused for its form, so the result does not depend on whether the machine
       // has such a file.
       Settings(c)["titleMusic"] = "/etc/passwd";
       c.SaveRootConfig();
       // -1e308 fits a double but not a float, whose limit is about 3.4e38, so the document parses
       // and the field is reported with its path.
       c.Write("scenes/start.json", R"({"objects": [{"name": "C", "components": [
         {"type": "TimedActions", "delay": -1e308}]}]})");
       // 1e999 is beyond even a double, about 1.8e308, so parsing fails and the line names the
       // whole file without a path inside it.
       c.Write("scenes/mission.json", R"({"objects": [{"name": "M", "position": [1e999, 0]}]})");
     },
     {"scenes/start.json at /objects/0/components/0/delay: the number -1e+308 is outside the "
      "range of a float",
      "scenes/mission.json: Cannot load scenes/mission.json: [json.exception.out_of_range.406] "
      "number overflow parsing '1e999'",
      "configs/RootConfig.json at /gameSettings/titleMusic: file '/etc/passwd' is refused: the "
      "path is absolute; content paths are relative to the content folder",
      "configs/RootConfig.json at /gameSettings/themeDataSettings/0/themeIcon: file "
      "'../outside.png' is refused: the path leaves the content folder"}},
    {"MissingBuildListAndRootConfiguration",
     [](ContentFixture& c) {
       // With no build list, a mission's scenePath is not reported as unlisted; the missing list
       // is the one line about it.
       c.Remove("build.json");
       c.Remove("configs/RootConfig.json");
       c.Write("audio/mixer.json", R"({"groups": {"name": "Top"}})");
     },
     {"build.json: the build list is missing",
      "audio/mixer.json at /groups/name: the root group is always named \"Master\"",
      "configs/RootConfig.json: the root configuration is missing"}},
    {"LoudnessTableMissing",
     [](ContentFixture& c) { c.Remove("audio/loudness.json"); },
     {"audio/loudness.json: the loudness table is missing"}},
    {"LoudnessTableNotJson",
     [](ContentFixture& c) { c.Write("audio/loudness.json", "{\"groups\": ["); },
     {"audio/loudness.json: [json.exception.parse_error.101] parse error at line 1, column 13: "
      "syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
      "literal"}},
    {"LoudnessTableMalformed",
     [](ContentFixture& c) {
       // Group 0 has min above max, so no target could fit. Groups 0 and 2 name audio/voice as
       // well, but being faulty they do not claim it: 'more' at index 3 does, and index 4 is the
       // duplicate. No clip is measured against a table in this state.
       c.Write("audio/loudness.json", R"({"peakCeiling": "loud", "groups": [
         {"name": "voices", "folder": "audio/voice", "target": -10, "min": -8, "max": -12},
         3, {"folder": "audio/voice", "target": -10, "min": -12},
         {"name": "more", "folder": "audio/voice", "target": -10, "min": -12, "max": -8},
         {"name": "same", "folder": "audio/voice", "target": -10, "min": -12, "max": -8}]})");
     },
     {"audio/loudness.json at /peakCeiling: must be a number, not a string",
      "audio/loudness.json at /groups/0: the target must lie between min and max",
      "audio/loudness.json at /groups/1: must be an object",
      "audio/loudness.json at /groups/2/name: missing",
      "audio/loudness.json at /groups/2/max: missing",
      "audio/loudness.json at /groups/4/folder: folder 'audio/voice' already belongs to group "
      "'more'"}},
    {"LoudnessTableWithoutGroups",
     [](ContentFixture& c) {
       // An empty list is one problem of the table; the voices are not reported as well for being
       // in no group.
       c.Write("audio/loudness.json", R"({"peakCeiling": -1, "groups": []})");
     },
     {"audio/loudness.json at /groups: must be a non-empty list of groups"}},
    {"ClipsTooQuietSilentAtFullScaleOrInNoGroup",
     [](ContentFixture& c) {
       // A tenth of the fixture's amplitude is 20 dB less, so about -9.5 becomes -29.5 LUFS.
       WriteTone(c, "audio/voice/hello_ru.wav", 0.05f);  // 20 dB under the fixture's voice
       WriteTone(c, "audio/voice/hello_en.wav", 0.0f);
       // Gives two lines, one for loudness above the maximum of -8 and one for full scale. No
       // document names this file, so clips are found by folder.
       WriteTone(c, "audio/voice/loud.wav", 2.0f);
       // 0.3 against the fixture's 0.5 is about 4.4 dB less, which lands near -14, under the
       // minimum of -12.
       WriteTone(c, "audio/voice/short.wav", 0.3f, 0.05);  // shorter than one gating block
       // Lies outside audio/voice, so there is no range to hold it against and it gets the group
       // line alone.
       WriteTone(c, "audio/sounds/click.wav", 0.5f);
     },
     {"audio/sounds/click.wav: in no group of the loudness table audio/loudness.json",
      "audio/voice/hello_en.wav: silent (a voices clip must be heard)",
      "audio/voice/hello_ru.wav: integrated loudness -29.5 LUFS is outside the voices range "
      "-12.0 .. -8.0 LUFS",
      "audio/voice/loud.wav: integrated loudness -1.5 LUFS is outside the voices range -12.0 .. "
      "-8.0 LUFS",
      "audio/voice/loud.wav: reaches full scale (clips)",
      "audio/voice/short.wav: integrated loudness -14.0 LUFS is outside the voices range -12.0 .. "
      "-8.0 LUFS"}},
    {"ClipPeakingOverTheCeiling",
     [](ContentFixture& c) {
       // The ceiling of -3 still admits the fixture's voices, which peak at half scale, about -6
       // dBFS.
       c.Write("audio/loudness.json", R"({"peakCeiling": -3, "groups": [
         {"name": "voices", "folder": "audio/voice", "target": -10, "min": -12, "max": -8},
         {"name": "effects", "folder": "audio/voice/fx", "target": -10, "min": -20, "max": 0}]})");
       // 0.9 peaks at 20*log10(0.9), about -0.9 dBFS. Its loudness is near -4.4 LUFS, inside the
       // effects range but above that of voices, so a wrong choice of group would add a second
       // line.
       WriteTone(c, "audio/voice/fx/tap.wav", 0.9f);  // the longer folder is its group
     },
     {"audio/voice/fx/tap.wav: peaks at -0.9 dBFS, over the ceiling of -3.0 dBFS"}},
};

// The last argument names tests after their rows instead of numbering them, so one row can be
// picked by a filter such as *LoudnessTableMissing.
INSTANTIATE_TEST_SUITE_P(Content, BrokenContentTest, ::testing::ValuesIn(kBrokenContent),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace validator_tests
