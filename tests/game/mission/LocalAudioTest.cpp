// A mission scene run on its own plays its audio on its own sources: music restarts, voices cut
// each other off, praise waits for silence, delays and fades run in game time, and a step's
// instruction is said again when the child does nothing for a while.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "game/mission/MissionAudioSourceController.h"
#include "game/mission/behaviours/AudioBehaviours.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// Checks the mission's sound calls through the records of a headless audio backend. The
// constructor stores short clips under asset paths, loads a configuration that maps voice keys to
// those paths, and builds one source each for music, sound, voice and actions before the mission
// is made. A test then calls the mission, runs frames to let delays, fades and clips pass, and
// compares what TakePlays returns. As TakePlays empties the records, each comparison covers only
// what happened since the one before.
class LocalAudio : public MissionTest {
 protected:
  LocalAudio() : audio_(engine_.AddSystem<engine::AudioSystem>()) {
    engine::RegisterAudioTypes();
    for (const char* name : {"tune", "hello", "praise_a", "praise_b", "done"}) Clip(name);
    // Praise is chosen from keys p1 and p2, which lead to praise_a and praise_b; the paths must
    // match those that Clip uses.
    Configs::RootConfig::InitializeFrom(engine::Json::parse(R"({
      "gameSettings": {"keys_correctActionVoice": ["p1", "p2"], "soundFinishAction": "audio/test/done.wav"},
      "localizationData": {"languageSettings": [{"language": "EN", "localizedAudioData": [
        {"key": "p1", "file": "audio/test/praise_a.wav"},
        {"key": "p2", "file": "audio/test/praise_b.wav"}]}]}})"),
                                        "test-root");
    auto* object = engine::GameObject::Create("MissionAudio");
    // The sources are assigned before attaching, so the controller is complete when it joins the
    // object.
    auto sources = std::make_unique<MissionAudioSourceController>();
    // A volume other than full lets the fade test see whether this value is restored.
    sources->Music = Source(*object, "Music", 0.6f);
    sources->Sound = Source(*object, "Sound");
    sources->Voice = Source(*object, "Voice");
    sources->Sound_Action = Source(*object, "Action");
    object->AttachComponent(std::move(sources));
    MakeMission();
    // Drops whatever the setup recorded, so each test starts with an empty list.
    TakePlays();
  }
  engine::AudioSource* Source(engine::GameObject& parent, const std::string& name,
                              float volume = 1) {
    auto* s =
        engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::AudioSource>();
    // A source that started by itself would add records no test asked for.
    s->SetPlayOnAwake(false);
    s->SetVolume(volume);
    return s;
  }
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    // 600 samples at 600 a second make each clip one second long, or 60 frames; the frame counts
    // in the tests depend on it.
    auto clip = std::make_shared<engine::AudioClip>(name, 600, 1, std::vector<float>(600, 0.1f));
    engine_.assets().Put<engine::AudioClip>("audio/test/" + name + ".wav", clip);
    return clip;
  }
  std::shared_ptr<engine::AudioClip> Get(const std::string& name) {
    return engine_.assets().Load<engine::AudioClip>("audio/test/" + name + ".wav");
  }
  std::vector<std::string> TakePlays() {
    std::vector<std::string> out;
    for (auto& r : audio_.headless()->records())
      out.push_back(engine::AudioPlayActionName(r.action) + std::string(" ") + r.clip);
    audio_.headless()->ClearRecords();
    return out;
  }
  engine::AudioSource& Music() { return *MissionAudioSourceController::Instance()->Music; }

  engine::AudioSystem& audio_;
};

TEST_F(LocalAudio, TheSameMusicRestartsAndAVoiceCutsTheLastOneOff) {
  mission_->PlayAudio_Music(Get("tune"));
  // Ten frames are well within the one-second tune, so the second call meets music that is still
  // playing and has to stop it first.
  engine_.RunFrames(10);
  mission_->PlayAudio_Music(Get("tune"));
  EXPECT_EQ(TakePlays(), (std::vector<std::string>{"play tune", "stop tune", "play tune"}));
  mission_->PlayAudio_Voice(Get("hello"));
  mission_->PlayAudio_Voice(Get("hello"));
  // Voices play as one-shots, which could overlap, so the stop between them is what proves the
  // cut.
  EXPECT_EQ(TakePlays(),
            (std::vector<std::string>{"oneshot hello", "stop hello", "oneshot hello"}));
}

TEST_F(LocalAudio, PraiseWaitsForSilenceAndActionSoundsUseTheirSource) {
  mission_->PlayAudio_VoiceCorrectAction();
  mission_->PlayAudio_VoiceCorrectAction();
  auto plays = TakePlays();
  ASSERT_EQ(plays.size(), 1u) << "the second request is dropped while the first speaks";
  // The test does not fix which of the two praises is chosen, so either will do.
  EXPECT_TRUE(plays[0] == "oneshot praise_a" || plays[0] == "oneshot praise_b") << plays[0];
  // Plays at once although the praise is still speaking, and no stop is recorded, so it does not
  // cut the voice.
  mission_->PlayAudio_FinishAction();
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"oneshot done"});
}

TEST_F(LocalAudio, DelayedPlaysWaitAndTheMusicFadesBackToItsVolume) {
  mission_->PlayAudioWithDelay(Get("hello"), CoreLibrary::AudioType::Voice, 0.5f);
  EXPECT_FLOAT_EQ(mission_->delayTime(), 0.5f);
  // 20 frames are a third of a second, short of the half-second delay; the 15 that follow bring it
  // to 35 and past the 30 needed.
  engine_.RunFrames(20);
  EXPECT_TRUE(TakePlays().empty());
  engine_.RunFrames(15);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"oneshot hello"});

  mission_->PlayAudio_Music(Get("tune"));
  // The tune lasts as long as the fade, so without looping it could end by itself and hide a fade
  // that never stops the source.
  Music().SetLoop(true);
  mission_->StopAudio_Music(1.0f);
  engine_.RunFrames(30);
  // Halfway through the fade the volume is near 0.5, not at half of the scene's 0.6.
  EXPECT_NEAR(Music().volume(), 0.5f, 0.05f);
  // 70 frames in all, past the 60 of the fade.
  engine_.RunFrames(40);
  EXPECT_FALSE(Music().isPlaying());
  EXPECT_FLOAT_EQ(Music().volume(), 0.6f) << "back to the volume the scene gave it";
}

TEST_F(LocalAudio, TheInstructionIsSaidAgainAfterAWhileOnlyInAWorkingStep) {
  mission_->reminderDelay = 2;
  // Used without being attached to an animator; the test calls PlayAudio itself.
  AnimatorPlayAudio instruction;
  instruction.isPlayOnEnter = true;
  instruction.voiceKey = "p1";
  instruction.isInstruction = true;

  // Before the mission starts nothing is repeated.
  instruction.PlayAudio();
  // Five seconds, more than the one of the line and the two of the delay, so only the mission not
  // having started prevents a repeat.
  engine_.RunFrames(300);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"oneshot praise_a"});

  mission_->Mission_Start();
  instruction.PlayAudio();
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"oneshot praise_a"});
  // The line speaks for a second; the two seconds of waiting count from its end.
  engine_.RunFrames(60 + 110);
  EXPECT_TRUE(TakePlays().empty());
  // 170 frames have passed; the line's 60 and the delay's 120 make the repeat due at about 180,
  // which these 20 cross.
  engine_.RunFrames(20);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"oneshot praise_a"});
  // The repeat speaks for a second too, and the wait starts again after it, so another 180 frames
  // or so lead to the next one.
  engine_.RunFrames(60 + 130);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"oneshot praise_a"}) << "and again";

  // A new step has no instruction until it gives one; neither has a finished mission.
  mission_->ScenarioStep_Increase();
  // Over six seconds, time enough for two repeats if the old instruction were still remembered.
  engine_.RunFrames(400);
  EXPECT_TRUE(TakePlays().empty());
  instruction.PlayAudio();
  mission_->Mission_Complete();
  engine_.RunFrames(400);
  // The single record is the direct play above; completing the mission ends the repeats.
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"oneshot praise_a"});
}

}  // namespace
}  // namespace mission_test
