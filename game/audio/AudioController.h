#pragma once
// The single owner of the game's sound: music, voice lines, effects and the step/scene sounds on
// four sources of the start scene, the music and sound switches through the mixer's exposed
// volumes, fades, ducking and delayed plays. Clips are taken as loaded clips or as content paths
// (records hold paths).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/CoreLibrary.h"
#include "game/foundation/SingleInstance.h"

class AudioController : public engine::Component,
                        public GameFoundation::SingleInstance<AudioController> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static void Describe(engine::TypeBuilder<AudioController>& b);

  // The live controller, or null.

  // Scene settings.
  engine::Handle<engine::AudioSource> sourceMusic;
  engine::Handle<engine::AudioSource> sourceEffect;
  engine::Handle<engine::AudioSource> sourceVoice;
  engine::Handle<engine::AudioSource> sourceSound_Action;
  std::shared_ptr<engine::AudioMixer> audioMixer;
  float musicOnVolume = 0;
  float musicOffVolume = -80;
  float soundOnVolume = -10;
  float soundOffVolume = -80;
  float voiceOnVolume = 0;
  float voiceOffVolume = -80;
  float sound_ActionOnVolume = -10;
  float sound_ActionOffVolume = -80;
  std::string musicMixer = "musicVolume";
  std::string soundMixer = "soundVolume";
  std::string voiceMixer = "voiceVolume";
  std::string sound_ActionMixer = "soundActionVolume";

  // The music source's normal volume, restored after fades and ducking.
  float storeVolume() const { return storeVolume_; }
  // The wait of the last delayed play, in seconds of game time.
  float delayTime() const { return delayTime_; }

  // Switches set the mixer's volumes; playback goes on silently when off.
  void MusicOnOff(bool isOn);
  void SoundOnOff(bool isOn);

  // Plays the clip as the music unless it is already playing.
  void PlayAudio_Music(const Clip& clip);
  void PlayAudio_Music(const std::string& path);
  // Plays the clip as the voice, cutting off any voice line.
  void PlayAudio_Voice(const Clip& clip);
  void PlayAudio_Voice(const std::string& path);
  // A random praise or correction line, dropped while a voice line plays.
  void PlayAudio_VoiceCorrectAction();
  void PlayAudio_VoiceWrongAction();
  // One shot on the effects source, overlapping other effects.
  void PlayAudio_Sound(const Clip& clip);
  void PlayAudio_Sound(const std::string& path);
  // The game settings' step-finished and scene-finished sounds, once on the action source.
  void PlayAudio_FinishAction();
  void PlayAudio_FinishScene();
  void StopAudio_Voice();
  // Fades the music out over `fade` seconds of game time, then stops it; at once for 0 or less.
  void StopAudio_Music(float fade);
  // Lowers the music by `mutePercent` (0..1) for `muteDuration` seconds, then restores it.
  void PalmMuteMusic(float mutePercent, float fadeTime, float muteDuration);
  // Plays the clip on the channel of `audioType` after `time` seconds of game time.
  void PlayAudioWithDelay(const Clip& clip, CoreLibrary::AudioType audioType, float time);
  void PlayAudioWithDelay(const std::string& path, CoreLibrary::AudioType audioType, float time);

  void OnCreate() override;
  void OnStart() override;

 private:
  engine::AudioSource* Source(const engine::Handle<engine::AudioSource>& source,
                              const char* operation);
  void SetMixerVolume(const std::string& parameter, float decibels);
  void PlayByType(const Clip& clip, CoreLibrary::AudioType audioType);
  void PlayRandomVoice(bool isCorrect, const char* operation);
  void PlayOnActionSource(const std::string& path, const char* operation);
  float FrameDuration() const;
  engine::Routine FadeOutMusic(float fade);
  engine::Routine DuckMusic(float mutePercent, float fadeTime, float muteDuration);
  engine::Routine PlayAfter(Clip clip, CoreLibrary::AudioType audioType, float time);

  float storeVolume_ = 1;
  float delayTime_ = 0;
  engine::RoutineHandle fade_;
};
