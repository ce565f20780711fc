/*
 * Checks the conversion between decibels and gain, then the mixer's group tree and its named
 * parameters, and finally the loading of mixers from JSON. The mixer tests share one tree built in
 * code, while the file tests write their JSON into a temporary folder and load it through an asset
 * store. Where errors matter, a log capture is created first, so that the exact messages can be
 * compared. The last test loads the mixer that ships with the game and so guards the content as
 * well as the code.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/core/AssetStore.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Gain is 10 to the power of dB/20, so -20 dB gives 0.1 and -6.0206 dB gives 0.5. The scale is cut
// off at -80: -79.9 still gives a small gain, while -80 and below give exactly zero.
TEST(Decibels, ToGainTable) {
  struct Case {
    float db, gain;
  };
  for (Case c :
       {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{6.0206f, 2},
        Case{20, 10}, Case{-79.9f, 1.0116e-4f}, Case{-80, 0}, Case{-100, 0}})
    EXPECT_NEAR(DecibelsToGain(c.db), c.gain, c.gain * 1e-3f + 1e-9f) << c.db << " dB";
  // A value that is not a number must become silence, since it would otherwise spread through each
  // product it enters.
  EXPECT_EQ(DecibelsToGain(std::nanf("")), 0.0f);
  EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-3f);
  // The logarithm of zero is minus infinity; the floor of the scale is returned in its place.
  EXPECT_EQ(GainToDecibels(0.0f), -80.0f);
}

// Master -> Music (with a low-pass), Sound -> Action.
AudioMixer GameLikeMixer() {
  // A new mixer already holds its root as group 0, which is why Music and Sound can name 0 as
  // their parent. Sound starts at -10 dB, so tests can tell a stored volume from the default 0.
  AudioMixer mixer("test/mixer.json");
  int music = mixer.AddGroup("Music", 0);
  int sound = mixer.AddGroup("Sound", 0, -10);
  int action = mixer.AddGroup("Action", sound);
  mixer.Expose("musicVolume", music, MixerProperty::Volume);
  mixer.Expose("musicLowpass", music, MixerProperty::Lowpass);
  mixer.Expose("soundVolume", sound, MixerProperty::Volume);
  mixer.Expose("soundActionVolume", action, MixerProperty::Volume);
  return mixer;
}

TEST(AudioMixer, ExposedParametersSetAndReadTheirGroup) {
  AudioMixer mixer = GameLikeMixer();
  float value = 1;
  // Asserted rather than expected, because the comparison after it means nothing if the read
  // failed.
  ASSERT_TRUE(mixer.GetFloat("soundVolume", value));
  EXPECT_EQ(value, -10);
  ASSERT_TRUE(mixer.GetFloat("musicLowpass", value));
  EXPECT_EQ(value, 22000) << "an open filter reads as the highest cut-off";

  EXPECT_TRUE(mixer.SetFloat("musicVolume", -6.0206f));
  EXPECT_TRUE(mixer.SetFloat("musicLowpass", 800));
  const AudioMixerGroup& music = mixer.group(mixer.FindGroup("Music"));
  EXPECT_EQ(music.volumeDecibels, -6.0206f);
  EXPECT_EQ(music.lowpassHz, 800);
  // Master is at 0 dB, a gain of 1, so the result is the group's own gain of 0.5.
  EXPECT_NEAR(mixer.EffectiveGain(mixer.FindGroup("Music")), 0.5f, 1e-4f);

  // Out-of-range values are limited rather than refused.
  EXPECT_TRUE(mixer.SetFloat("musicVolume", -500));
  EXPECT_TRUE(mixer.SetFloat("musicLowpass", 0));
  // The calls above succeed, but the stored values are the nearest limits: -500 reads back as -80
  // dB and a cut-off of 0 as 10 Hz.
  ASSERT_TRUE(mixer.GetFloat("musicVolume", value));
  EXPECT_EQ(value, -80);
  ASSERT_TRUE(mixer.GetFloat("musicLowpass", value));
  EXPECT_EQ(value, 10);
}

TEST(AudioMixer, GainsMultiplyDownTheTree) {
  AudioMixer mixer = GameLikeMixer();
  int action = mixer.FindGroup("Action");
  mixer.SetGroupVolume(0, -6.0206f);
  // Master gives 0.5, Sound at -10 dB gives about 0.316 and Action at 0 dB gives 1, so the product
  // is about 0.158.
  EXPECT_NEAR(mixer.EffectiveGain(action), 0.5f * DecibelsToGain(-10), 1e-4f);
  mixer.SetFloat("soundVolume", -80);  // switching sounds off silences the groups below too
  EXPECT_EQ(mixer.EffectiveGain(action), 0.0f);
  // Music sits beside Sound, not below it, so only the master's 0.5 applies.
  EXPECT_NEAR(mixer.EffectiveGain(mixer.FindGroup("Music")), 0.5f, 1e-4f);
}

// The misspelt name is used three times, for writing and for reading, yet a single error is
// logged; a game that sets a volume each frame would otherwise flood the log.
TEST(AudioMixer, UnknownParameterIsRefusedAndLoggedOnce) {
  ScopedLogCapture log;
  AudioMixer mixer = GameLikeMixer();
  float value = 7;
  EXPECT_FALSE(mixer.SetFloat("musicVolum", 0));
  EXPECT_FALSE(mixer.SetFloat("musicVolum", 0));
  EXPECT_FALSE(mixer.GetFloat("musicVolum", value));
  // A failed read leaves the caller's variable as it was.
  EXPECT_EQ(value, 7);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{
                              "Audio mixer test/mixer.json has no exposed parameter 'musicVolum'"});
}

// Gives each test its own folder, named after the process and the test, so that runs at the same
// time do not overwrite each other's files.
class MixerFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("bw_mixer_" + std::to_string(getpid()) + "_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::shared_ptr<AudioMixer> Load(const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the store reads it.
    std::ofstream(dir_ / "m.json") << text;
    AssetStore store(dir_.string());
    return LoadAudioMixer(store, "m.json");
  }
  std::filesystem::path dir_;
};

// The text also holds a comment line, so loading it without errors shows that mixer files may
// contain comments.
TEST_F(MixerFiles, ReadsTheGroupTreeAndParameters) {
  ScopedLogCapture log;
  auto mixer = Load(R"({
    "groups": {"name": "Master", "volume": -3, "children": [
      {"name": "Music", "lowpass": 5000},
      {"name": "Sound", "volume": -10, "children": [{"name": "Action", "volume": -2}]}
    ]},
    // parameters by name
    "parameters": {
      "musicLowpass": {"group": "Music", "property": "lowpass"},
      "soundActionVolume": {"group": "Action", "property": "volume"}
    }
  })");
  ASSERT_TRUE(mixer);
  // The first error is looked up only if the check fails, so indexing the list does no harm when
  // it is empty.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
  // Master counts as a group along with Music, Sound and Action.
  ASSERT_EQ(mixer->groups().size(), 4u);
  EXPECT_EQ(mixer->group(0).volumeDecibels, -3);
  const AudioMixerGroup& action = mixer->group(mixer->FindGroup("Action"));
  EXPECT_EQ(action.parent, mixer->FindGroup("Sound"));
  EXPECT_EQ(action.volumeDecibels, -2);
  float value = 0;
  ASSERT_TRUE(mixer->GetFloat("musicLowpass", value));
  EXPECT_EQ(value, 5000);
  EXPECT_EQ(mixer->ParameterNames(),
            (std::vector<std::string>{"musicLowpass", "soundActionVolume"}));
}

// Each fault costs only the piece it is in, and loading still returns a mixer. The paths in the
// messages count children from 0, so the second "Voice" is child 2.
TEST_F(MixerFiles, BrokenPiecesAreReportedWithTheirPathAndSkipped) {
  ScopedLogCapture log;
  auto mixer = Load(R"({
    "groups": {"children": [
      {"name": "Music", "volume": "loud"},
      {"name": "Voice"},
      {"name": "Voice"},
      {"volume": 0}
    ]},
    "parameters": {
      "a": {"group": "Nope", "property": "volume"},
      "b": {"group": "Voice", "property": "pitch"},
      "voiceVolume": {"group": "Voice", "property": "volume"}
    }
  })");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(log.Errors(),
            (std::vector<std::string>{
                "m.json at /groups/children/0/volume: expected a number, found a string",
                "m.json at /groups/children/2/name: duplicate group name 'Voice'",
                "m.json at /groups/children/3/name: a group needs a name",
                "m.json at /parameters/a/group: no group named 'Nope'",
                "m.json at /parameters/b/property: expected \"volume\" or \"lowpass\"",
            }));
  // The first "Voice" was kept when its duplicate was refused, so the parameter that names it
  // still resolves.
  EXPECT_EQ(mixer->ParameterNames(), std::vector<std::string>{"voiceVolume"});
  // A group with an unusable volume is left out altogether, not kept at a default volume; -1 means
  // not found.
  EXPECT_EQ(mixer->FindGroup("Music"), -1);
}

TEST_F(MixerFiles, UnreadableFileGivesOneErrorAndNoMixer) {
  ScopedLogCapture log;
  AssetStore store(dir_.string());
  EXPECT_EQ(LoadAudioMixer(store, "missing.json"), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the reason after it open.
  EXPECT_EQ(log.Errors()[0].rfind("Cannot load audio mixer missing.json: ", 0), 0u)
      << log.Errors()[0];
}

TEST(ShippedMixer, HasTheFourChannelsAndTheirParameters) {
  ScopedLogCapture log;
  AssetStore store(engine::DefaultContentDir());
  auto mixer = LoadAudioMixer(store, "audio/mixer.json");
  ASSERT_TRUE(mixer);
  EXPECT_TRUE(log.Errors().empty());
  // The index must be at least 1, since 0 is the root and -1 means that the group does not exist.
  for (const char* group : {"Music", "Voice", "Sound", "Action"})
    EXPECT_GE(mixer->FindGroup(group), 1) << group;
  float value;
  // The shipped volumes must all start at 0 dB, which leaves sounds unchanged, and the low-pass
  // must start fully open.
  for (const char* p : {"musicVolume", "soundVolume", "voiceVolume", "soundActionVolume"}) {
    ASSERT_TRUE(mixer->GetFloat(p, value)) << p;
    EXPECT_EQ(value, 0) << p;
  }
  ASSERT_TRUE(mixer->GetFloat("musicLowpass", value));
  EXPECT_EQ(value, 22000);
}

}  // namespace
}  // namespace engine
