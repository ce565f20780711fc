/*
 * Steps the controller through game time and checks the ordered play log, the source volumes and
 * the mixer parameters. Frames last 1/60 second, so durations appear as frame counts, often with a
 * frame or two to spare for rounding. Tests that depend on the stored music volume run one frame
 * first, because the controller remembers it at start. Tests that need configured sounds install a
 * global root config and reset it afterwards.
 */
#include <gtest/gtest.h>

#include "game/configs/RootConfig.h"
#include "tests/game/audio/AudioControllerFixture.h"

using Plays = std::vector<std::string>;

TEST_F(AudioControllerTest, MusicAskedForAgainGoesOnWithoutRestarting) {
  auto title = Clip("title", 10);
  controller_->PlayAudio_Music(title);
  engine_.RunFrames(60);
  // Asks by path for the clip first given by pointer. Both lead to the same clip, so the request
  // must not restart it.
  controller_->PlayAudio_Music("audio/test/title.wav");
  engine_.RunFrame();
  EXPECT_EQ(TakePlays(), (Plays{"Music play title"}));
  // 60 frames and one more since the first play; a restart would have left the position near 1/60.
  EXPECT_NEAR(music().time(), 61 / 60.0, 1e-4);

  // A different clip does replace the music: the old one is stopped first, and the new one is
  // still at 0 because no frame has run.
  controller_->PlayAudio_Music(Clip("theme", 10));
  EXPECT_EQ(TakePlays(), (Plays{"Music stop title", "Music play theme"}));
  EXPECT_EQ(music().time(), 0.0f);
}

TEST_F(AudioControllerTest, NewMusicStartsAtTheStoredVolume) {
  engine_.RunFrame();  // start: the music source's volume is remembered
  EXPECT_FLOAT_EQ(controller_->storeVolume(), 0.8f);
  // Stands for a volume left low by something else; the next play must bring back the remembered
  // 0.8.
  music().SetVolume(0.1f);
  controller_->PlayAudio_Music(Clip("title", 10));
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
}

TEST_F(AudioControllerTest, EachSwitchSetsOnlyItsOwnChannels) {
  struct Case {
    bool music, sound;
    float musicDb, soundDb, voiceDb, actionDb;
  };
  // Covers all four combinations. Voice and action follow the sound switch, not the music switch.
  // Off is -80 on each channel, while on is 0 for music and voice but -10 for sound and action.
  for (Case c : {Case{true, false, 0, -80, -80, -80}, Case{false, true, -80, -10, 0, -10},
                 Case{false, false, -80, -80, -80, -80}, Case{true, true, 0, -10, 0, -10}}) {
    controller_->MusicOnOff(c.music);
    controller_->SoundOnOff(c.sound);
    EXPECT_EQ(MixerValue("musicVolume"), c.musicDb) << c.music << c.sound;
    EXPECT_EQ(MixerValue("soundVolume"), c.soundDb) << c.music << c.sound;
    EXPECT_EQ(MixerValue("voiceVolume"), c.voiceDb) << c.music << c.sound;
    EXPECT_EQ(MixerValue("soundActionVolume"), c.actionDb) << c.music << c.sound;
  }
}

TEST_F(AudioControllerTest, MutedChannelsKeepPlayingSilently) {
  controller_->PlayAudio_Music(Clip("title", 10));
  controller_->PlayAudio_Voice(Clip("hello", 2));
  controller_->MusicOnOff(false);
  controller_->SoundOnOff(false);
  engine_.RunFrames(30);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(voice().isPlaying());
  // No stop appears in the log, because the switches act on mixer levels and leave the sources
  // running.
  EXPECT_EQ(TakePlays(), (Plays{"Music play title", "Voice play hello"}));
}

TEST_F(AudioControllerTest, ANewVoiceLineCutsOffTheOldOneAndStopEndsIt) {
  controller_->PlayAudio_Voice(Clip("first", 2));
  engine_.RunFrames(10);
  controller_->PlayAudio_Voice(Clip("second", 2));
  controller_->StopAudio_Voice();
  controller_->StopAudio_Voice();  // nothing plays any more: no second stop
  EXPECT_EQ(TakePlays(), (Plays{"Voice play first", "Voice stop first", "Voice play second",
                                "Voice stop second"}));
}

TEST_F(AudioControllerTest, EffectsAndStepSoundsOverlapOnTheirOwnSources) {
  Clip("step", 1);
  Clip("scene", 1);
  // The finish sounds are given as paths in the config, so the clips registered above must use the
  // same paths.
  Configs::RootConfig::InitializeFrom(engine::Json::parse(R"({"gameSettings": {
      "soundFinishAction": "audio/test/step.wav", "soundFinishScene": "audio/test/scene.wav"}})"),
                                      "test-root");
  auto click = Clip("click", 1);
  controller_->PlayAudio_Sound(click);
  controller_->PlayAudio_Sound("audio/test/click.wav");
  controller_->PlayAudio_FinishAction();
  controller_->PlayAudio_FinishScene();
  engine_.RunFrame();
  EXPECT_EQ(TakePlays(), (Plays{"Sound oneshot click", "Sound oneshot click", "Action oneshot step",
                                "Action oneshot scene"}));
  // Each clip lasts 60 frames and only one has passed, so all four one-shots still sound,
  // including the two on the same source.
  EXPECT_EQ(audio_.playingSoundCount(), 4u);
  // The config is global state and would otherwise stay in place for later tests.
  Configs::RootConfig::Reset();
}

// Adds a config in which an action key leads to a localized entry and from there to a clip. Each
// key list has a single entry, so the expected clip is certain however one is picked.
class AudioControllerVoicesTest : public AudioControllerTest {
 protected:
  AudioControllerVoicesTest() {
    Clip("great", 1);
    Clip("tryAgain", 1);
    Configs::RootConfig::InitializeFrom(engine::Json::parse(R"({
      "gameSettings": {"keys_correctActionVoice": ["praise"], "keys_wrongActionVoice": ["wrong"]},
      "localizationData": {"languageSettings": [{"language": "EN", "localizedAudioData": [
          {"key": "praise", "file": "audio/test/great.wav"},
          {"key": "wrong", "file": "audio/test/tryAgain.wav"}]}]}})"),
                                        "test-root");
    // Set again for every test of this fixture, so the RU chosen by one of them does not carry
    // over to the next.
    Localization::LocalizationData::SetCurrentLanguage(LocalizationLibrary::Language::EN);
  }
  // Resetting here rather than at the end of a test body also covers a test that returns early.
  ~AudioControllerVoicesTest() override { Configs::RootConfig::Reset(); }
};

TEST_F(AudioControllerVoicesTest, PraiseWhileAnInstructionSpeaksIsDroppedNotQueued) {
  controller_->PlayAudio_Voice(Clip("instruction", 1));
  engine_.RunFrames(30);
  // The 60-frame instruction is half way through, so both requests find the voice source busy.
  controller_->PlayAudio_VoiceCorrectAction();
  controller_->PlayAudio_VoiceWrongAction();
  engine_.RunFrames(40);  // the instruction has ended; nothing was waiting
  EXPECT_FALSE(voice().isPlaying());
  controller_->PlayAudio_VoiceCorrectAction();
  // Lets the 60-frame praise finish; otherwise the next request would be dropped as well.
  engine_.RunFrames(70);
  controller_->PlayAudio_VoiceWrongAction();
  EXPECT_EQ(TakePlays(),
            (Plays{"Voice play instruction", "Voice play great", "Voice play tryAgain"}));
}

// The config has entries for EN only. A missing translation means silence, not an error.
TEST_F(AudioControllerVoicesTest, NoVoiceForTheLanguageLeavesTheActionUnanswered) {
  Localization::LocalizationData::SetCurrentLanguage(LocalizationLibrary::Language::RU);
  controller_->PlayAudio_VoiceCorrectAction();
  EXPECT_TRUE(TakePlays().empty());
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(AudioControllerTest, StopMusicAtOnceKeepsTheStoredVolume) {
  engine_.RunFrame();
  controller_->PlayAudio_Music(Clip("title", 10));
  // A fade time of 0 stops the music within the call, with no frame needed.
  controller_->StopAudio_Music(0);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  EXPECT_EQ(TakePlays(), (Plays{"Music play title", "Music stop title"}));
}

TEST_F(AudioControllerTest, MusicFadesOutLinearlyOverGameTimeThenStops) {
  engine_.RunFrame();
  controller_->PlayAudio_Music(Clip("title", 10));
  controller_->StopAudio_Music(2);
  engine_.RunFrames(59);
  // The volume during a fade is the share of time left, about 60 of 120 frames, and is not scaled
  // by the stored 0.8, which would give 0.4 here.
  EXPECT_NEAR(music().volume(), 0.5f, 0.01f);
  EXPECT_TRUE(music().isPlaying());
  engine_.RunFrames(59);
  EXPECT_NEAR(music().volume(), 1 / 120.0f, 0.01f);
  EXPECT_TRUE(music().isPlaying());
  engine_.RunFrames(4);  // a frame or two more as the sum of frame times rounds
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 0.8f) << "restored after stopping";

  // Half speed: the same fade takes twice as many frames.
  controller_->PlayAudio_Music(Clip("theme", 10));
  engine_.time().SetTimeScale(0.5f);
  controller_->StopAudio_Music(1);
  // At half speed 60 frames are 0.5 seconds of game time, half of the one-second fade.
  engine_.RunFrames(60);
  EXPECT_NEAR(music().volume(), 0.5f, 0.02f);
  // 124 frames in all, a few more than the 120 that the fade needs at this speed.
  engine_.RunFrames(64);
  EXPECT_FALSE(music().isPlaying());
}

TEST_F(AudioControllerTest, MusicAskedForDuringAFadeOutIsNotStoppedByIt) {
  engine_.RunFrame();
  auto title = Clip("title", 10);
  controller_->PlayAudio_Music(title);
  controller_->StopAudio_Music(1);
  engine_.RunFrames(30);
  // Asking for the same clip cancels the fade and restores the volume without a restart, so the
  // log below has only one play of title.
  controller_->PlayAudio_Music(title);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  controller_->StopAudio_Music(1);
  engine_.RunFrames(30);
  controller_->PlayAudio_Music(Clip("theme", 10));
  // Runs well past the point where the cancelled fade would have ended, to show that it does not
  // stop the new clip. The stop of title in the log comes from the change of clip.
  engine_.RunFrames(120);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  EXPECT_EQ(TakePlays(), (Plays{"Music play title", "Music stop title", "Music play theme"}));
}

TEST_F(AudioControllerTest, DuckingLowersTheMusicForAWhileThenRestoresIt) {
  engine_.RunFrame();
  controller_->PlayAudio_Music(Clip("title", 20));
  // The arguments are the share to take away, the fade time and the time to stay low. With no fade
  // the volume is at once 0.8 * (1 - 0.5) = 0.4, and it returns after 60 frames.
  controller_->PalmMuteMusic(0.5f, 0, 1);
  EXPECT_FLOAT_EQ(music().volume(), 0.4f);
  engine_.RunFrames(59);
  EXPECT_FLOAT_EQ(music().volume(), 0.4f);
  engine_.RunFrames(2);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);

  // The fall happens over the last second of the fade time only.
  controller_->PalmMuteMusic(1.5f, 2, -1);  // limited to 1; durations taken as absolute
  // The fall fills frames 60 to 120: still 0.8 at frame 30, half way at 90, and near 0 at 120. The
  // music then stays low for one second, so by frame 182 it is restored.
  engine_.RunFrames(30);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  engine_.RunFrames(60);
  EXPECT_NEAR(music().volume(), 0.4f, 0.02f);
  engine_.RunFrames(30);
  EXPECT_LT(music().volume(), 0.02f);
  engine_.RunFrames(62);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(AudioControllerTest, DuckingRefusesNothingToLowerOrNoTime) {
  // A negative share is refused like zero, unlike a negative duration, which is taken as absolute.
  for (auto args : {std::array<float, 2>{-0.5f, 1}, {0, 1}, {0.5f, 0}}) {
    // Cleared on each pass, so the comparison demands exactly one warning per call.
    log_.sink().Clear();
    controller_->PalmMuteMusic(args[0], 1, args[1]);
    EXPECT_EQ(log_.Warnings(),
              std::vector<std::string>{"AudioController.PalmMuteMusic() Параметры "
                                       "mutePercent и muteDuration не могут быть = 0"});
  }
}

TEST_F(AudioControllerTest, DelayedPlaysWaitGameTimeOnTheirChannel) {
  Clip("hello", 1);
  Clip("pop", 1);
  // Without a delay the clip plays inside the call, before any frame runs.
  controller_->PlayAudioWithDelay("audio/test/pop.wav", CoreLibrary::AudioType::Sound, 0);
  EXPECT_EQ(TakePlays(), (Plays{"Sound oneshot pop"}));

  controller_->PlayAudioWithDelay("audio/test/hello.wav", CoreLibrary::AudioType::Voice, 1.5f);
  EXPECT_FLOAT_EQ(controller_->delayTime(), 1.5f);
  // 1.5 seconds are 90 frames, so nothing may have played after 89; the two that follow leave room
  // for rounding.
  engine_.RunFrames(89);
  EXPECT_TRUE(TakePlays().empty());
  engine_.RunFrames(2);
  // Reads the records directly because TakePlays leaves out their time.
  auto& records = audio_.headless()->records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].channel, "Voice");
  EXPECT_NEAR(records[0].time, 1.5, 1.0 / 60);
}

TEST_F(AudioControllerTest, ASecondControllerDeactivatesItself) {
  AudioController* second = MakeController("SecondAudio");
  // The warning comes while the second controller is being created; no frame has run yet.
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{"AudioController already instanced!"});
  EXPECT_FALSE(second->gameObject().activeSelf());
  EXPECT_EQ(AudioController::Instance(), controller_);
  engine::GameObject::Destroy(&controller_->gameObject());
  engine_.RunFrame();
  // The instance does not pass to the second controller, which stays inactive. From here
  // controller_ points to a destroyed object and must not be used.
  EXPECT_EQ(AudioController::Instance(), nullptr);
}

TEST_F(AudioControllerTest, MissingSourcesAreWarnedAtStartAndReportedWhenUsed) {
  // Must happen before the first frame, since the sources are checked at start.
  controller_->sourceVoice = nullptr;
  engine_.RunFrame();
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{"Один или несколько источников, через "
                                     "который вопсроизводится звук, не определен"});
  controller_->PlayAudio_Voice(Clip("hello", 1));
  controller_->PlayAudio_Voice("");
  // The second call has no source either, yet reports the clip: the clip is checked before the
  // source.
  EXPECT_EQ(log_.Errors(), (std::vector<std::string>{
                               "AudioController.PlayAudio_Voice: its audio source is not set",
                               "AudioController.PlayAudio_Voice: no clip given"}));
}
