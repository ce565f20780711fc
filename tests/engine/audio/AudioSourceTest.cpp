/*
 * Checks sound sources against an engine advanced in steps of 1/60 second and a headless backend
 * that keeps a list of play records and the last mix snapshot. A typical test creates a source,
 * calls its operations, runs frames, and then compares the source's own state with what reached
 * the backend. Sound moves on with the frames and not with real time, so a test can name the exact
 * frame on which a sound ends. The later tests add a temporary folder, so that WAV files and scene
 * documents pass through the loaders before the same kind of checks are made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WavBytes.h"

namespace engine {
namespace {

constexpr int kClipRate = 600;  // ten samples per frame: lengths in whole frames are exact

// Gives the engine of the base fixture an audio system, and works on clips built in memory so that
// no test here depends on files unless it asks for them.
class AudioTest : public testing_support::EngineTest {
 protected:
  // engine_ belongs to the base class and so exists before audio_ is bound to the system added to
  // it. The audio types are registered here, before a scene document can name them.
  AudioTest() : audio_(engine_.AddSystem<AudioSystem>()) { RegisterAudioTypes(); }

  // The length is cut to whole samples: 0.25 s gives 150 samples, which is 15 frames at pitch 1.
  static std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    return std::make_shared<AudioClip>(
        name, kClipRate, 1, std::vector<float>(static_cast<size_t>(seconds * kClipRate), 0.1f));
  }
  // The clip is set after the component has been added to an active object, so adding it starts no
  // sound. Tests call Play themselves, and their exact record counts rely on that.
  AudioSource& Source(const std::string& name, std::shared_ptr<AudioClip> clip = nullptr) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->SetClip(std::move(clip));
    return *s;
  }
  const std::deque<AudioPlayRecord>& records() const { return audio_.headless()->records(); }
  // Changes to a source are looked for here after a frame has run, so tests call RunFrame between
  // changing something and reading the snapshot.
  const MixSnapshot& snapshot() const { return audio_.headless()->lastSnapshot(); }

  AudioSystem& audio_;
};

// The expected frame count is seconds / pitch * 60. For 0.25 s at pitch 3 that is 5 frames: the
// source must still play after 4 and be finished after the fifth.
TEST_F(AudioTest, PlaysForTheClipLengthDividedByPitchToTheFrame) {
  struct Case {
    double seconds;
    float pitch;
    int frames;
  };
  for (Case c : {Case{1, 1, 60}, Case{0.5, 1, 30}, Case{1, 2, 30}, Case{0.5, 0.5f, 60},
                 Case{1, 0.25f, 240}, Case{0.25, 3, 5}}) {
    AudioSource& s = Source("Speaker", Clip("c", c.seconds));
    s.SetPitch(c.pitch);
    s.Play();
    engine_.RunFrames(c.frames - 1);
    EXPECT_TRUE(s.isPlaying()) << c.seconds << " s at pitch " << c.pitch;
    // time() counts seconds of the clip, not of the game, so pitch scales it: 29 frames at pitch 2
    // give 29 / 60 * 2, about 0.967 of a one-second clip.
    EXPECT_NEAR(s.time(), (c.frames - 1) / 60.0 * c.pitch, 1e-4);
    engine_.RunFrame();
    EXPECT_FALSE(s.isPlaying()) << c.seconds << " s at pitch " << c.pitch;
    // A sound that ends by itself goes back to position 0, just as one that is stopped does.
    EXPECT_EQ(s.time(), 0.0f);
    GameObject::Destroy(&s.gameObject());
  }
}

// Both sounds last 60 frames. The first covers frames 0 to 60 and the second starts at frame 30,
// so they overlap for 30 frames and the second ends at frame 90.
TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheMainSound) {
  AudioSource& s = Source("Effects");
  auto pop = Clip("pop", 1);
  s.PlayOneShot(pop);
  engine_.RunFrames(30);
  s.PlayOneShot(pop, 0.5f);
  engine_.RunFrame();
  ASSERT_EQ(snapshot().voices.size(), 2u);
  EXPECT_EQ(snapshot().voices[1].gain, 0.5f);
  // The two voices share a clip, so their ids are what lets a mixer keep a separate position for
  // each.
  EXPECT_NE(snapshot().voices[0].id, snapshot().voices[1].id);
  engine_.RunFrames(29);  // the first has now played its second
  EXPECT_EQ(audio_.playingSoundCount(), 1u);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f) << "one-shots have no main position";
  // The second one-shot has played 30 of its 60 frames, so these 30 finish it and the source falls
  // silent.
  engine_.RunFrames(30);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(snapshot().voices.empty());
}

TEST_F(AudioTest, LoopingWrapsUntilStopped) {
  AudioSource& s = Source("Music", Clip("theme", 0.5));
  s.SetLoop(true);
  s.Play();
  // 45 frames are 0.75 s, which is once through the 0.5 s clip and 0.25 s into the second pass.
  engine_.RunFrames(45);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.25, 1e-4);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f);
  s.Stop();  // stopping twice records one stop
  // The size is asserted first because the next line indexes the second record; the two are the
  // play and the first stop.
  ASSERT_EQ(records().size(), 2u);
  EXPECT_EQ(records()[1].action, AudioPlayAction::Stop);
}

// The clip lasts 60 frames. 12 are played before the pause, neither kind of pause uses up any, and
// so exactly 48 remain at the end.
TEST_F(AudioTest, PauseAndApplicationPauseHoldThePosition) {
  AudioSource& s = Source("Voice", Clip("line", 1));
  s.Play();
  engine_.RunFrames(12);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  engine_.RunFrames(30);
  // A paused sound keeps its voice in the snapshot, marked as paused, although isPlaying() is
  // false. at() makes the test fail if the voice has been dropped.
  EXPECT_TRUE(snapshot().voices.at(0).paused);
  s.UnPause();
  EXPECT_NEAR(s.time(), 0.2, 1e-4);

  engine_.SetApplicationPaused(true);
  EXPECT_TRUE(audio_.headless()->paused());
  // Frames still run while the application is paused, but they must not move the sound on from 0.2
  // s.
  engine_.RunFrames(100);
  EXPECT_NEAR(s.time(), 0.2, 1e-4);
  engine_.SetApplicationPaused(false);
  engine_.time().SetTimeScale(0);  // slowing the game does not slow sound
  // 12 + 47 = 59 frames leave the sound playing, and the next one completes its second, even
  // though the time scale is 0.
  engine_.RunFrames(47);
  EXPECT_TRUE(s.isPlaying());
  engine_.RunFrame();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, TimeSeeksWhilePlayingAndSetsTheStartWhileStopped) {
  AudioSource& s = Source("Speaker", Clip("c", 1));
  // Setting the time before Play picks the starting point: from 0.5 s there are 30 frames left, so
  // the sound still plays after 29.
  s.SetTime(0.5f);
  s.Play();
  EXPECT_EQ(s.time(), 0.5f);
  engine_.RunFrames(29);
  EXPECT_TRUE(s.isPlaying());
  // The count is copied because the next frame brings a new snapshot. A mixer keeps its own
  // position for a voice and takes startSeconds again when this number changes, so a new start
  // time alone would not make it jump.
  uint32_t seek = snapshot().voices.at(0).seek;
  s.SetTime(0.1f);
  engine_.RunFrame();
  EXPECT_NEAR(snapshot().voices.at(0).startSeconds, 0.1, 1e-6);
  EXPECT_EQ(snapshot().voices.at(0).seek, seek + 1) << "the mixer is told to jump";
  s.SetTime(5);
  EXPECT_EQ(s.time(), 1.0f) << "limited to the clip";
}

// Plays are reported in two ways, through the backend's records and through the played() event,
// and both must give the same clips in the same order. The channel is the name of the mixer group
// the source is sent to.
TEST_F(AudioTest, RecordsEveryPlayOneShotAndStopWithItsChannel) {
  auto mixer = std::make_shared<AudioMixer>("m.json");
  int music = mixer->AddGroup("Music", 0);
  AudioSource& s = Source("Music", Clip("theme", 1));
  s.SetOutputAudioMixerGroup({mixer, music});
  std::vector<AudioPlayRecord> heard;
  audio_.played().Add([&](const AudioPlayRecord& r) { heard.push_back(r); });
  engine_.RunFrames(3);
  s.Play();
  s.PlayOneShot(Clip("click", 0.1));
  engine_.RunFrame();
  // The click lasts 6 frames and is still sounding here, but Stop adds a single record, and that
  // one names the main clip.
  s.Stop();
  ASSERT_EQ(records().size(), 3u);
  const char* clips[] = {"theme", "click", "theme"};
  AudioPlayAction actions[] = {AudioPlayAction::Play, AudioPlayAction::OneShot,
                               AudioPlayAction::Stop};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(records()[i].source, "Music");
    EXPECT_EQ(records()[i].channel, "Music");
    EXPECT_EQ(records()[i].clip, clips[i]);
    EXPECT_EQ(records()[i].action, actions[i]);
    EXPECT_EQ(heard.at(i).clip, clips[i]);
  }
  // Three frames had run before Play, so its record carries frame 3. Stop comes one frame later,
  // at 4 / 60 s.
  EXPECT_EQ(records()[0].frame, 3);
  EXPECT_NEAR(records()[2].time, 4 / 60.0, 1e-5);
  EXPECT_STREQ(AudioPlayActionName(records()[1].action), "oneshot");
}

TEST_F(AudioTest, SnapshotCarriesVolumesMuteAndTheMixerGroups) {
  auto mixer = std::make_shared<AudioMixer>("m.json");
  int music = mixer->AddGroup("Music", 0);
  int voice = mixer->AddGroup("Voice", 0);
  mixer->Expose("musicVolume", music, MixerProperty::Volume);
  mixer->Expose("musicLowpass", music, MixerProperty::Lowpass);
  AudioSource& m = Source("M", Clip("theme", 1));
  AudioSource& v = Source("V", Clip("line", 1));
  AudioSource& plain = Source("P", Clip("pop", 1));
  m.SetOutputAudioMixerGroup({mixer, music});
  v.SetOutputAudioMixerGroup(AudioMixerGroupRef::Find(mixer, "Voice"));
  m.SetVolume(0.5f);
  v.SetMute(true);
  mixer->SetFloat("musicVolume", -80);
  mixer->SetFloat("musicLowpass", 900);
  // The order of the plays decides the order of the voices, so voices 0, 1 and 2 below belong to
  // m, v and plain.
  for (AudioSource* s : {&m, &v, &plain}) s->Play();
  engine_.RunFrame();
  const MixSnapshot& snap = snapshot();
  ASSERT_EQ(snap.voices.size(), 3u);
  ASSERT_EQ(snap.buses.size(), 4u);  // output, Master, Music, Voice
  const MixBus& musicBus = snap.buses.at(static_cast<size_t>(snap.voices[0].bus));
  // A group at -80 dB is taken as fully silent: its gain is exactly 0, not a small remainder.
  EXPECT_EQ(musicBus.gain, 0.0f);
  EXPECT_EQ(musicBus.lowpassHz, 900);
  EXPECT_EQ(snap.buses.at(static_cast<size_t>(musicBus.parent)).parent, 0) << "Master -> output";
  EXPECT_EQ(snap.voices[0].gain, 0.5f);
  EXPECT_EQ(snap.voices[1].gain, 0.0f);
  // Buses follow the order of the mixer's groups, so two voices are as far apart in buses as their
  // groups are in index.
  EXPECT_EQ(snap.voices[1].bus, snap.voices[0].bus + (voice - music));
  // A source without a group goes straight to bus 0, the output, and is not touched by the mixer's
  // settings.
  EXPECT_EQ(snap.voices[2].bus, 0);
  EXPECT_TRUE(m.isPlaying()) << "a silenced channel keeps playing";
}

// Feeds the snapshot of a real source to a SoftwareMixer. -6.0206 dB is a gain of 0.5, which with
// the source volume of 0.5 makes 0.25, so sample 3 of the ramp, 0.003, must come out as 0.00075.
TEST_F(AudioTest, SnapshotMixesFromTheStartAtTheLevelOfSourceAndGroups) {
  auto mixer = std::make_shared<AudioMixer>("m.json");
  int music = mixer->AddGroup("Music", 0);
  mixer->Expose("musicVolume", music, MixerProperty::Volume);
  mixer->SetFloat("musicVolume", -6.0206f);
  std::vector<float> ramp(kClipRate);
  // A rising ramp gives each sample its own value, so a wrong starting position shows up as well
  // as a wrong level.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.001f * static_cast<float>(i);
  AudioSource& s = Source("M", std::make_shared<AudioClip>("ramp", kClipRate, 1, ramp));
  s.SetOutputAudioMixerGroup({mixer, music});
  s.SetVolume(0.5f);
  s.Play();
  engine_.RunFrames(3);
  // This mixer has not seen the voice before, so it starts at the voice's start time and not where
  // the engine has got to. Beginning 3 frames in would make the first sample 0.0075 instead of 0.
  // The clip's own rate and a single channel keep resampling and channel mixing out of the result.
  SoftwareMixer device(kClipRate, 1);
  std::vector<float> out(4);
  device.Mix(snapshot(), out.data(), 4);
  for (size_t i = 0; i < out.size(); ++i)
    EXPECT_NEAR(out[i], 0.25f * ramp[i], 1e-6f) << "sample " << i;
}

TEST_F(AudioTest, DisablingStopsEnablingPlaysOnAwakeDestroyingForgets) {
  GameObject* o = GameObject::Create("Ambience");
  // The object is inactive while the source is set up, so the clip is already there when
  // activation starts the sound.
  o->SetActive(false);
  auto* s = o->AddComponent<AudioSource>();
  s->SetClip(Clip("wind", 2));
  o->SetActive(true);
  EXPECT_TRUE(s->isPlaying()) << "plays on awake by default";
  o->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(records().size(), 1u) << "only the play is recorded, not the silencing";

  AudioSource& other = Source("Doomed", Clip("c", 1));
  other.Play();
  GameObject::Destroy(&other.gameObject());
  // A frame runs between Destroy and the check. The first source was silenced by its deactivation,
  // so the count must be 0 for both.
  engine_.RunFrame();
  EXPECT_EQ(audio_.playingSoundCount(), 0u);
}

TEST_F(AudioTest, MissingSoundIsOneErrorAndTheSourceStaysSilent) {
  auto clip = engine_.assets().Load<AudioClip>("audio/no-such-sound.wav");
  // The second load of the same path must add no second error; the exact list below would show it.
  engine_.assets().Load<AudioClip>("audio/no-such-sound.wav");
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"Cannot load sound audio/no-such-sound.wav: file not found"});
  AudioSource& s = Source("Speaker", clip);
  s.Play();
  // The repeated Play is refused without another warning. The one-shot without a clip has a
  // warning of its own, so two are expected from three calls.
  s.Play();
  s.PlayOneShot(nullptr);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(
      log_.Warnings(),
      (std::vector<std::string>{
          "AudioSource on Speaker has no clip; nothing is played",
          "AudioSource on Speaker was asked for a one-shot without a clip; nothing is played"}));
}

// Adds a folder on disk for tests that go through the file loaders. SetUp creates it and TearDown
// removes it with everything in it.
class AudioFileTest : public AudioTest {
 protected:
  void SetUp() override {
    // One folder per test and process: CTest runs tests in parallel.
    dir_ = std::filesystem::temp_directory_path() /
           ("bw_audio_" + std::to_string(getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Writes a file into the test's own folder and returns its content path there (loaders read
  // only content paths, relative to a content folder).
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns a string.
    EXPECT_TRUE(testsupport::WriteFile((dir_ / name).string(), bytes));
    return name;
  }
  // Loads a written sound through the loader from the test's folder and hands it to the engine's
  // store under the same path, as if it were shipped content.
  std::string Stage(const std::string& name, const std::vector<uint8_t>& bytes) {
    Write(name, bytes);
    // This store lives for one call, while the clip is shared and lives on in the engine's store.
    // Afterwards a document read by the engine can name the sound by the same short path.
    AssetStore files(dir_.string());
    auto clip = files.Load<AudioClip>(name);
    EXPECT_TRUE(clip) << name;
    engine_.assets().Put(name, clip);
    return name;
  }
  std::filesystem::path dir_;
};

TEST_F(AudioFileTest, LoadsWavByPathWithNameAndLength) {
  // Half a second at 22050 Hz is 11025 samples, from which the loaded clip must work out its
  // length of 0.5 s.
  auto samples = testsupport::Tone(440, 0.5, 22050);
  std::string path = Write("beep.wav", testsupport::MakeWav({22050, 1, 16}, samples));
  AssetStore files(dir_.string());
  auto clip = files.Load<AudioClip>(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->sampleRate(), 22050);

  // Four bytes start like a WAV file but end before the header is complete, so the load must fail
  // with a reason and not read past the end.
  std::string broken = Write("broken.wav", {'R', 'I', 'F', 'F'});
  EXPECT_EQ(files.Load<AudioClip>(broken), nullptr);
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{"Cannot load sound " + broken +
                                                    ": not a WAV file (no RIFF/WAVE header)"});
}

TEST_F(AudioFileTest, SceneDocumentsSetFieldsAndCallOperationsByName) {
  auto wav = testsupport::MakeWav({8000, 1, 8}, testsupport::Tone(0, 0.5, 8000));
  std::string theme = Stage("theme.wav", wav);
  std::string click = Stage("click.wav", wav);
  // Volume 3 is out of range on purpose. playOnAwake is off so that the records counted later come
  // from the calls by name and nothing else. The output is written as a mixer path, a '#' and a
  // group name, so audio/mixer.json must load and contain Music.
  Json doc = {{"objects",
               {{{"name", "Music"},
                 {"components",
                  {{{"type", "AudioSource"},
                    {"clip", theme},
                    {"loop", true},
                    {"volume", 3},
                    {"pitch", 2},
                    {"playOnAwake", false},
                    {"output", "audio/mixer.json#Music"}}}}}}}};
  engine_.scenes().LoadSceneFromJson(doc, "doc");
  // The message after << is evaluated when the check fails, so at(0) is reached just when there is
  // an error to show.
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().at(0);
  auto* s = GameObject::Find("Music")->GetComponent<AudioSource>();
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->loop());
  EXPECT_EQ(s->volume(), 1.0f) << "limited to 0..1";
  EXPECT_EQ(s->pitch(), 2.0f);
  EXPECT_EQ(s->outputAudioMixerGroup().name(), "Music");
  EXPECT_FLOAT_EQ(s->clipLength(), 0.5f);

  auto& registry = TypeRegistry::Global();
  // An empty Value stands for no argument. PlayOneShot takes the clip as a content path, which is
  // found because Stage put it into the engine's store.
  EXPECT_TRUE(registry.Call(*s, "Play", Value()));
  EXPECT_TRUE(registry.Call(*s, "PlayOneShot", Value::Text(click)));
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(audio_.playingSoundCount(), 2u);
  EXPECT_TRUE(registry.Call(*s, "Stop", Value()));
  // Stop also ended the one-shot, since a sounding one-shot would keep isPlaying() true. It still
  // makes one record, which gives three in all.
  EXPECT_FALSE(s->isPlaying());
  ASSERT_EQ(records().size(), 3u);
  EXPECT_EQ(records()[1].clip, "click");
  EXPECT_EQ(records()[1].channel, "Music");

  Json bad = {
      {"objects",
       {{{"name", "Bad"},
         {"components", {{{"type", "AudioSource"}, {"output", "audio/mixer.json#Drums"}}}}}}}};
  engine_.scenes().LoadSceneFromJson(bad, "bad");
  // The message gives the document name and the place of the field inside it. The exact list also
  // proves that the first document caused no error.
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{
                "bad at /objects/0/components/0/output: audio mixer audio/mixer.json has no group "
                "'Drums'"});
}

}  // namespace
}  // namespace engine
