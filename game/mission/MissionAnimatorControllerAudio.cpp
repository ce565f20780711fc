// Audio of the mission controller: forwarded to the application's audio controller, or, when
// the scene runs on its own, played on the scene's own sources.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "game/audio/AudioController.h"
#include "game/configs/RootConfig.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/MissionAudioSourceController.h"
#include "game/mission/support/LocalizedVoice.h"

namespace {
// Takes a pointer to member so that one function serves the music, voice, sound and action
// sources. Null means either that the scene has no source controller or that this source is not
// set; callers treat both as silence.
engine::AudioSource* LocalSource(
    engine::Handle<engine::AudioSource> MissionAudioSourceController::*source) {
  auto* local = MissionAudioSourceController::Instance();
  return local ? (local->*source).Get() : nullptr;
}

// Null for an empty path or without an asset store, so callers test the clip before playing it.
MissionAnimatorController::Clip LoadClip(const std::string& path) {
  if (path.empty() || !engine::AssetStore::Current()) return nullptr;
  return engine::AssetStore::Current()->Load<engine::AudioClip>(path);
}

// Points into the root config and is fetched anew for each use rather than kept.
Configs::GameSettings* Settings() {
  auto* root = Configs::RootConfig::Instance();
  return root ? &root->gameSettings : nullptr;
}
}  // namespace

MissionAnimatorController::Clip MissionAnimatorController::LocalizedVoice(const std::string& key) {
  return LocalizedVoiceClip(key);
}

void MissionAnimatorController::PlayAudio_Music(const Clip& clip) {
  // The same choice opens the other playback operations: the application's controller takes the
  // whole call when it exists, and the scene's sources are used only without it.
  if (auto* app = AudioController::Instance()) return app->PlayAudio_Music(clip);
  LocalPlayMusic(clip);
}

void MissionAnimatorController::PlayAudio_Voice(const Clip& clip) {
  if (auto* app = AudioController::Instance()) return app->PlayAudio_Voice(clip);
  LocalPlayVoice(clip);
}

void MissionAnimatorController::PlayAudio_Sound(const Clip& clip) {
  if (auto* app = AudioController::Instance()) return app->PlayAudio_Sound(clip);
  LocalPlaySound(clip);
}

void MissionAnimatorController::PlayAudioWithDelay(const Clip& clip,
                                                   CoreLibrary::AudioType audioType, float time) {
  if (auto* app = AudioController::Instance())
    return app->PlayAudioWithDelay(clip, audioType, time);
  if (time > 0) {
    // Records the last positive delay handled by the scene itself; immediate plays and calls
    // passed to the application leave it unchanged.
    delayTime_ = time;
    StartRoutine(LocalPlayAfter(clip, audioType, time));
  } else {
    LocalPlayByType(clip, audioType);
  }
}

// Looks at the same side that plays the voice, application or scene. OnUpdate relies on this to
// hold the reminder back while someone speaks.
bool MissionAnimatorController::IsVoicePlaying() const {
  engine::AudioSource* voice = nullptr;
  if (auto* app = AudioController::Instance())
    voice = app->sourceVoice.Get();
  else
    voice = LocalSource(&MissionAudioSourceController::Voice);
  return voice && voice->isPlaying();
}

void MissionAnimatorController::PlayAudio_Instruction(const Clip& clip) {
  PlayAudioWithDelay_Instruction(clip, 0);
}

void MissionAnimatorController::PlayAudioWithDelay_Instruction(const Clip& clip, float time) {
  // A null clip is ignored completely, so the previous instruction stays the one to be repeated.
  if (!clip) return;
  // Remembered before the delay has passed, which also sets the idle clock to zero. With a delay
  // of 3 seconds and a reminderDelay of 10, the silent 3 seconds count as idle until the voice
  // begins and resets the clock.
  reminder_.Remember(clip);
  PlayAudioWithDelay(clip, CoreLibrary::AudioType::Voice, time);
}

void MissionAnimatorController::Instruction_Forget() { reminder_.Forget(); }

void MissionAnimatorController::PlayAudio_VoiceCorrectAction() {
  if (auto* app = AudioController::Instance()) return app->PlayAudio_VoiceCorrectAction();
  LocalPlayRandomVoice(true);
}

void MissionAnimatorController::PlayAudio_VoiceWrongAction() {
  if (auto* app = AudioController::Instance()) return app->PlayAudio_VoiceWrongAction();
  LocalPlayRandomVoice(false);
}

void MissionAnimatorController::PlayAudio_FinishAction() {
  if (auto* app = AudioController::Instance()) return app->PlayAudio_FinishAction();
  // Finish sounds go to the action source, so they do not cut off a voice line.
  if (auto* settings = Settings()) LocalPlayAction(settings->GetSoundFinishAction());
}

void MissionAnimatorController::PlayAudio_FinishScene() {
  if (auto* app = AudioController::Instance()) return app->PlayAudio_FinishScene();
  if (auto* settings = Settings()) LocalPlayAction(settings->GetSoundFinishScene());
}

void MissionAnimatorController::StopAudio_Music(float fade) {
  if (auto* app = AudioController::Instance()) return app->StopAudio_Music(fade);
  engine::AudioSource* music = LocalSource(&MissionAudioSourceController::Music);
  if (!music) return;
  // Has to come before the fade, which changes the volume and reads the remembered value at its
  // end.
  RememberMusicVolume();
  // Two fades at once would both write the volume, so an earlier one is ended first.
  StopRoutine(musicFade_);
  if (fade <= 0) {
    // Stopped before the volume is restored; the other way round, music lowered by an interrupted
    // fade would be heard at full level for a moment.
    music->Stop();
    music->SetVolume(*_localStoreMusicVolume);
    return;
  }
  musicFade_ = StartRoutine(LocalFadeOutMusic(fade));
}

// --- The scene's own sources ---------------------------------------------------------------

void MissionAnimatorController::RememberMusicVolume() {
  // Only the first reading is kept. A later one could catch the volume halfway through a fade and
  // make that the normal level.
  if (_localStoreMusicVolume) return;
  if (auto* music = LocalSource(&MissionAudioSourceController::Music))
    _localStoreMusicVolume = music->volume();
}

void MissionAnimatorController::LocalPlayMusic(const Clip& clip) {
  engine::AudioSource* music = LocalSource(&MissionAudioSourceController::Music);
  if (!music) return;
  RememberMusicVolume();
  // A fade still running would lower and stop the new music.
  StopRoutine(musicFade_);
  if (music->isPlaying()) music->Stop();
  // Undoes what an interrupted fade left behind: with 0.7 remembered and the source at 0.4, the
  // new music starts at 0.7. The tolerance is so small that practically any difference counts.
  if (std::abs(music->volume() - *_localStoreMusicVolume) > std::numeric_limits<float>::min())
    music->SetVolume(*_localStoreMusicVolume);
  music->SetClip(clip);
  music->Play();
}

void MissionAnimatorController::LocalPlayVoice(const Clip& clip) {
  engine::AudioSource* voice = LocalSource(&MissionAudioSourceController::Voice);
  if (!voice) return;
  // A new line replaces the one being spoken, and a null clip just silences the voice.
  if (voice->isPlaying()) voice->Stop();
  if (clip) voice->PlayOneShot(clip);
}

void MissionAnimatorController::LocalPlaySound(const Clip& clip) {
  engine::AudioSource* sound = LocalSource(&MissionAudioSourceController::Sound);
  // Nothing is stopped first, unlike voice and music.
  if (sound && clip) sound->PlayOneShot(clip);
}

void MissionAnimatorController::LocalPlayRandomVoice(bool isCorrect) {
  engine::AudioSource* voice = LocalSource(&MissionAudioSourceController::Voice);
  auto* settings = Settings();
  // Praise or correction gives way to a line already being spoken, where LocalPlayVoice would
  // interrupt it.
  if (!voice || !settings || voice->isPlaying()) return;
  if (Clip clip = LoadClip(settings->GetRandomVoice(isCorrect))) voice->PlayOneShot(clip);
}

void MissionAnimatorController::LocalPlayAction(const std::string& path) {
  engine::AudioSource* action = LocalSource(&MissionAudioSourceController::Sound_Action);
  if (!action) return;
  if (Clip clip = LoadClip(path)) action->PlayOneShot(clip);
}

void MissionAnimatorController::LocalPlayByType(const Clip& clip,
                                                CoreLibrary::AudioType audioType) {
  switch (audioType) {
    case CoreLibrary::AudioType::Voice:
      LocalPlayVoice(clip);
      break;
    case CoreLibrary::AudioType::Music:
      LocalPlayMusic(clip);
      break;
    case CoreLibrary::AudioType::Sound:
      LocalPlaySound(clip);
      break;
  }
}

// The clip is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine MissionAnimatorController::LocalPlayAfter(Clip clip,
                                                          CoreLibrary::AudioType audioType,
                                                          float time) {
  co_await engine::WaitSeconds(time);
  LocalPlayByType(clip, audioType);
}

engine::Routine MissionAnimatorController::LocalFadeOutMusic(float fade) {
  const float total = fade;
  float remaining = fade;
  while (remaining > 0) {
    remaining -= engine().time().deltaTime();
    // The source is looked up every frame, since it may disappear while the fade is running. The
    // clamp covers the last step, where remaining can fall below zero.
    if (auto* music = LocalSource(&MissionAudioSourceController::Music))
      music->SetVolume(std::clamp(remaining / total, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  if (auto* music = LocalSource(&MissionAudioSourceController::Music)) {
    // Silenced first, then set back to the remembered volume, so the source is ready for the next
    // music.
    music->Stop();
    music->SetVolume(*_localStoreMusicVolume);
  }
}
