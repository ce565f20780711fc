/*
 * Plays music, voice lines, effects and action sounds on four audio sources, and switches them on
 * and off through mixer volume parameters. Play requests given a content path load the clip first,
 * then go the same way as requests with a loaded clip; a missing clip or source is logged and the
 * request dropped. The music source's starting volume, taken once in OnStart, is the level that
 * fades, ducking and new music return to. Fades, ducking and delayed plays run as routines over
 * game frames, so they look up the source again after each wait.
 */
#include "game/audio/AudioController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/configs/RootConfig.h"

namespace {

constexpr const char* kMissingSources =
    "Один или несколько источников, через который вопсроизводится звук, не определен";
constexpr const char* kBadPalmMute =
    "AudioController.PalmMuteMusic() Параметры mutePercent и muteDuration не могут быть = 0";

// A content path to a clip. The loader reports a missing file itself; an empty path is the
// caller's content error and is reported here.
AudioController::Clip LoadClip(const std::string& path, const char* operation,
                               const engine::GameObject& context) {
  // Returns null for an empty path and also when there is no asset store; only the empty path is
  // logged here. The operation name is passed in so that the log names the public call that
  // failed.
  if (path.empty()) {
    engine::Log::Error(std::string("AudioController.") + operation + ": no clip given", &context);
    return nullptr;
  }
  auto* assets = engine::AssetStore::Current();
  return assets ? assets->Load<engine::AudioClip>(path) : nullptr;
}

// True means the clip is missing and the caller must return; the error has then already been
// logged.
bool ReportMissingClip(const AudioController::Clip& clip, const char* operation,
                       const engine::GameObject& context) {
  if (clip) return false;
  engine::Log::Error(std::string("AudioController.") + operation + ": no clip to play", &context);
  return true;
}

}  // namespace

void AudioController::Describe(engine::TypeBuilder<AudioController>& b) {
  using Self = AudioController;
  // The casts choose the path overloads of the three play operations. Each name also has a Clip
  // overload, so a bare member pointer would be ambiguous.
  b.Field("sourceMusic", &Self::sourceMusic)
      .Field("sourceEffect", &Self::sourceEffect)
      .Field("sourceVoice", &Self::sourceVoice)
      .Field("sourceSound_Action", &Self::sourceSound_Action)
      .Field("audioMixer", &Self::audioMixer)
      .Field("musicOnVolume", &Self::musicOnVolume)
      .Field("musicOffVolume", &Self::musicOffVolume)
      .Field("soundOnVolume", &Self::soundOnVolume)
      .Field("soundOffVolume", &Self::soundOffVolume)
      .Field("voiceOnVolume", &Self::voiceOnVolume)
      .Field("voiceOffVolume", &Self::voiceOffVolume)
      .Field("sound_ActionOnVolume", &Self::sound_ActionOnVolume)
      .Field("sound_ActionOffVolume", &Self::sound_ActionOffVolume)
      .Field("musicMixer", &Self::musicMixer)
      .Field("soundMixer", &Self::soundMixer)
      .Field("voiceMixer", &Self::voiceMixer)
      .Field("sound_ActionMixer", &Self::sound_ActionMixer)
      .Op("MusicOnOff", &Self::MusicOnOff)
      .Op("SoundOnOff", &Self::SoundOnOff)
      .Op("PlayAudio_Music",
          static_cast<void (Self::*)(const std::string&)>(&Self::PlayAudio_Music))
      .Op("PlayAudio_Voice",
          static_cast<void (Self::*)(const std::string&)>(&Self::PlayAudio_Voice))
      .Op("PlayAudio_Sound",
          static_cast<void (Self::*)(const std::string&)>(&Self::PlayAudio_Sound))
      .Op("PlayAudio_VoiceCorrectAction", &Self::PlayAudio_VoiceCorrectAction)
      .Op("PlayAudio_VoiceWrongAction", &Self::PlayAudio_VoiceWrongAction)
      .Op("PlayAudio_FinishAction", &Self::PlayAudio_FinishAction)
      .Op("PlayAudio_FinishScene", &Self::PlayAudio_FinishScene)
      .Op("StopAudio_Voice", &Self::StopAudio_Voice)
      .Op("StopAudio_Music", &Self::StopAudio_Music);
}

void AudioController::OnCreate() {
  ClaimInstance("AudioController already instanced!", GameFoundation::Duplicate::Deactivate);
}

void AudioController::OnStart() {
  // One warning covers all four sources and stops nothing: a source that is not set costs only the
  // calls that need it, and each of those reports it through Source.
  if (!sourceMusic || !sourceEffect || !sourceVoice || !sourceSound_Action)
    engine::Log::Warning(kMissingSources, &gameObject());
  // Taken before any fade or duck has moved the volume and not updated afterwards, so a lowered
  // level can't become the normal one. Without a music source it stays at 1.
  if (sourceMusic) storeVolume_ = sourceMusic->volume();
}

// Resolves a scene handle at the moment of use and logs when it is empty. Callers must still test
// the result for null.
engine::AudioSource* AudioController::Source(const engine::Handle<engine::AudioSource>& source,
                                             const char* operation) {
  engine::AudioSource* s = source.Get();
  if (!s)
    engine::Log::Error(
        std::string("AudioController.") + operation + ": its audio source is not set",
        &gameObject());
  return s;
}

float AudioController::FrameDuration() const { return engine().time().deltaTime(); }

// Changes only the named mixer parameter. Sources keep playing, so music switched back on is heard
// from where it has got to, not from its start.
void AudioController::SetMixerVolume(const std::string& parameter, float decibels) {
  if (!audioMixer) {
    engine::Log::Error("AudioController: no audio mixer to set '" + parameter + "' on",
                       &gameObject());
    return;
  }
  audioMixer->SetFloat(parameter, decibels);
}

void AudioController::MusicOnOff(bool isOn) {
  SetMixerVolume(musicMixer, isOn ? musicOnVolume : musicOffVolume);
}

// Covers effects, voice and action sounds together, each with its own pair of levels; the music
// has its own switch.
void AudioController::SoundOnOff(bool isOn) {
  SetMixerVolume(soundMixer, isOn ? soundOnVolume : soundOffVolume);
  SetMixerVolume(voiceMixer, isOn ? voiceOnVolume : voiceOffVolume);
  SetMixerVolume(sound_ActionMixer, isOn ? sound_ActionOnVolume : sound_ActionOffVolume);
}

void AudioController::PlayAudio_Music(const Clip& clip) {
  if (ReportMissingClip(clip, "PlayAudio_Music", gameObject())) return;
  engine::AudioSource* music = Source(sourceMusic, "PlayAudio_Music");
  if (!music) return;
  // A fade-out still running would otherwise stop the music asked for now.
  const bool wasFading = fade_.IsRunning();
  // Stopped before anything else is decided, because the fade's last steps stop the source and
  // would silence whatever is playing by then.
  if (wasFading) StopRoutine(fade_);
  if (music->isPlaying()) {
    if (music->clip() == clip) {
      // The same clip plays on without a restart, but an interrupted fade has left it quiet. With
      // no fade running the volume is left alone, so a duck in progress is not undone by a
      // repeated request.
      if (wasFading) music->SetVolume(storeVolume_);
      return;
    }
    music->Stop();
  }
  // The threshold is the smallest positive float, so practically any difference from the normal
  // volume is corrected before the new clip starts.
  if (std::fabs(music->volume() - storeVolume_) > std::numeric_limits<float>::denorm_min())
    music->SetVolume(storeVolume_);
  music->SetClip(clip);
  music->Play();
}

void AudioController::PlayAudio_Music(const std::string& path) {
  if (auto clip = LoadClip(path, "PlayAudio_Music", gameObject())) PlayAudio_Music(clip);
}

void AudioController::PlayAudio_Voice(const Clip& clip) {
  if (ReportMissingClip(clip, "PlayAudio_Voice", gameObject())) return;
  engine::AudioSource* voice = Source(sourceVoice, "PlayAudio_Voice");
  if (!voice) return;
  // A newer line replaces the one being spoken; PlayRandomVoice makes the opposite choice and
  // gives way.
  if (voice->isPlaying()) voice->Stop();
  voice->SetClip(clip);
  voice->Play();
}

void AudioController::PlayAudio_Voice(const std::string& path) {
  if (auto clip = LoadClip(path, "PlayAudio_Voice", gameObject())) PlayAudio_Voice(clip);
}

// Fills the voice source directly instead of calling PlayAudio_Voice, which would cut off the line
// being spoken. Without a root config the path stays empty and nothing is played or logged.
void AudioController::PlayRandomVoice(bool isCorrect, const char* operation) {
  engine::AudioSource* voice = Source(sourceVoice, operation);
  // Praise and correction never cut off an instruction.
  if (!voice || voice->isPlaying()) return;
  auto* root = Configs::RootConfig::Instance();
  const std::string path = root ? root->gameSettings.GetRandomVoice(isCorrect) : std::string();
  // No voice set for this language: the action goes unanswered rather than failing.
  if (path.empty()) return;
  if (auto clip = LoadClip(path, operation, gameObject())) {
    voice->SetClip(clip);
    voice->Play();
  }
}

void AudioController::PlayAudio_VoiceCorrectAction() {
  PlayRandomVoice(true, "PlayAudio_VoiceCorrectAction");
}

void AudioController::PlayAudio_VoiceWrongAction() {
  PlayRandomVoice(false, "PlayAudio_VoiceWrongAction");
}

void AudioController::PlayAudio_Sound(const Clip& clip) {
  if (ReportMissingClip(clip, "PlayAudio_Sound", gameObject())) return;
  // Needs no Stop and no SetClip: a one-shot leaves the source's own clip alone and mixes with
  // effects still sounding.
  if (engine::AudioSource* effect = Source(sourceEffect, "PlayAudio_Sound"))
    effect->PlayOneShot(clip);
}

void AudioController::PlayAudio_Sound(const std::string& path) {
  if (auto clip = LoadClip(path, "PlayAudio_Sound", gameObject())) PlayAudio_Sound(clip);
}

// The source is checked before the clip is loaded, so nothing is loaded when it could not be
// heard. An empty path, which is also what callers pass without a root config, is logged by
// LoadClip.
void AudioController::PlayOnActionSource(const std::string& path, const char* operation) {
  engine::AudioSource* action = Source(sourceSound_Action, operation);
  if (!action) return;
  if (auto clip = LoadClip(path, operation, gameObject())) action->PlayOneShot(clip);
}

void AudioController::PlayAudio_FinishAction() {
  auto* root = Configs::RootConfig::Instance();
  PlayOnActionSource(root ? root->gameSettings.GetSoundFinishAction() : std::string(),
                     "PlayAudio_FinishAction");
}

void AudioController::PlayAudio_FinishScene() {
  auto* root = Configs::RootConfig::Instance();
  PlayOnActionSource(root ? root->gameSettings.GetSoundFinishScene() : std::string(),
                     "PlayAudio_FinishScene");
}

void AudioController::StopAudio_Voice() {
  engine::AudioSource* voice = Source(sourceVoice, "StopAudio_Voice");
  if (voice && voice->isPlaying()) voice->Stop();
}

void AudioController::StopAudio_Music(float fade) {
  if (!Source(sourceMusic, "StopAudio_Music")) return;
  // The handle is kept so that PlayAudio_Music can cancel the fade when music is asked for before
  // it ends.
  fade_ = StartRoutine(FadeOutMusic(fade));
}

engine::Routine AudioController::FadeOutMusic(float fade) {
  const float total = fade;
  float remaining = fade;
  // With a fade of 2 and frames of 0.5 s the volume goes 0.75, 0.5, 0.25, 0, and then the music
  // stops. A fade of 0 or less skips the loop, so the division by total never sees zero. The clamp
  // catches a last frame that takes remaining below 0.
  while (remaining > 0) {
    remaining -= FrameDuration();
    if (sourceMusic) sourceMusic->SetVolume(std::clamp(remaining / total, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  if (!sourceMusic) co_return;
  sourceMusic->Stop();
  // Restored only after stopping, so the next music starts at its normal volume.
  sourceMusic->SetVolume(storeVolume_);
}

void AudioController::PalmMuteMusic(float mutePercent, float fadeTime, float muteDuration) {
  // A share of 0 or a duration of 0 would change nothing audible, so both are refused along with
  // negative shares. Shares above 1 are capped below, so 1.5 means silence, and negative times
  // count by their size.
  if (mutePercent < 0 || std::min(mutePercent, 1.0f) == 0 || muteDuration == 0) {
    engine::Log::Warning(kBadPalmMute, &gameObject());
    return;
  }
  if (!Source(sourceMusic, "PalmMuteMusic")) return;
  StartRoutine(
      DuckMusic(std::min(mutePercent, 1.0f), std::fabs(fadeTime), std::fabs(muteDuration)));
}

engine::Routine AudioController::DuckMusic(float mutePercent, float fadeTime, float muteDuration) {
  // Worked out from the stored volume, not the current one, so a duck begun during another aims at
  // the same level instead of lowering it twice. A normal volume of 0.8 and a share of 0.5 give
  // 0.4.
  const float normal = storeVolume_;
  const float lowered = normal * (1 - mutePercent);
  if (fadeTime == 0) {
    if (sourceMusic) sourceMusic->SetVolume(lowered);
  } else {
    // The volume falls only over the last second of the fade time and stays where the last
    // frame left it.
    for (;;) {
      // With levels 0.8 and 0.4, 3 s left gives 0.4 + 1 * 0.4 = 0.8, still normal, and 0.5 s left
      // gives 0.4 + 0.5 * 0.4 = 0.6.
      fadeTime -= FrameDuration();
      if (fadeTime <= 0) break;
      if (sourceMusic)
        sourceMusic->SetVolume(lowered + std::min(fadeTime, 1.0f) * (normal - lowered));
      co_await engine::NextFrame();
    }
  }
  // The mute time is counted from the end of the fade, so the normal volume returns after fadeTime
  // plus muteDuration in all.
  co_await engine::WaitSeconds(muteDuration);
  if (sourceMusic) sourceMusic->SetVolume(normal);
}

void AudioController::PlayByType(const Clip& clip, CoreLibrary::AudioType audioType) {
  switch (audioType) {
    case CoreLibrary::AudioType::Voice:
      PlayAudio_Voice(clip);
      return;
    case CoreLibrary::AudioType::Music:
      PlayAudio_Music(clip);
      return;
    case CoreLibrary::AudioType::Sound:
      PlayAudio_Sound(clip);
      return;
  }
  // Each case returns, so only a value outside the three channels gets here, such as a bad number
  // cast to the enum.
  engine::Log::Error("AudioController.PlayAudioWithDelay: unknown audio type " +
                         std::to_string(static_cast<int>(audioType)),
                     &gameObject());
}

void AudioController::PlayAudioWithDelay(const Clip& clip, CoreLibrary::AudioType audioType,
                                         float time) {
  if (time > 0) {
    // Recorded only for a real wait; a play at once leaves the previous value in place.
    delayTime_ = time;
    StartRoutine(PlayAfter(clip, audioType, time));
    return;
  }
  PlayByType(clip, audioType);
}

void AudioController::PlayAudioWithDelay(const std::string& path, CoreLibrary::AudioType audioType,
                                         float time) {
  // The clip is loaded now, not after the wait, so a bad path shows up when the play is requested.
  if (auto clip = LoadClip(path, "PlayAudioWithDelay", gameObject()))
    PlayAudioWithDelay(clip, audioType, time);
}

// Takes the clip by value because the routine outlives the call that started it; its own shared
// pointer keeps the clip alive through the wait, where a reference could dangle.
engine::Routine AudioController::PlayAfter(Clip clip, CoreLibrary::AudioType audioType,
                                           float time) {
  co_await engine::WaitSeconds(time);
  PlayByType(clip, audioType);
}
