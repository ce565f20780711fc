/*
 * Turns animator state changes into audio requests on the mission controller. One flag in each
 * behaviour picks entry or exit, so a single pass through a state makes one attempt. The clip is
 * resolved first, by key where that applies, and then handed over with its delay. The resolved
 * clip is written back into the behaviour's own field, so later calls start from it.
 */
#include "game/mission/behaviours/AudioBehaviours.h"

#include "engine/core/Log.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/support/LocalizedVoice.h"

void AnimatorPlayAudio::Describe(engine::TypeBuilder<AnimatorPlayAudio>& b) {
  using A = AnimatorPlayAudio;
  b.Base<engine::StateMachineBehaviour>()
      .Field("isPlayDefaultFinishSceneSound", &A::isPlayDefaultFinishSceneSound)
      .Field("isPlayDefaultCorrectAction", &A::isPlayDefaultCorrectAction)
      .Field("isPlayDefaultWrongAction", &A::isPlayDefaultWrongAction)
      .Field("audioClip", &A::audioClip)
      .Field("voiceKey", &A::voiceKey)
      .Field("audioType", &A::audioType)
      .Field("delayPlay", &A::delayPlay)
      .Field("stopPlay", &A::stopPlay)
      .Field("delayStop", &A::delayStop)
      .Field("isPlayOnEnter", &A::isPlayOnEnter)
      .Field("isInstruction", &A::isInstruction);
}

void AnimatorPlayAudio::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (isPlayOnEnter) PlayAudio();
}

void AnimatorPlayAudio::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (!isPlayOnEnter) PlayAudio();
}

void AnimatorPlayAudio::PlayAudio() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) {
    engine::Log::Warning("AnimatorPlayAudio.PlayAudio() Не найден MissionAnimatorController");
    return;
  }
  // A stop request or a default sound is enough by itself; the warning is for a behaviour with
  // neither these nor a clip or key.
  if (!stopPlay && !isPlayDefaultFinishSceneSound && !isPlayDefaultCorrectAction &&
      !isPlayDefaultWrongAction && !audioClip && voiceKey.empty()) {
    engine::Log::Warning("AnimatorPlayAudio.PlayAudio() Не указан аудио файл");
    return;
  }
  // For voices the key takes precedence over an assigned clip. It is looked up again on each call,
  // so a change of language takes effect the next time.
  if (audioType == CoreLibrary::AudioType::Voice && !voiceKey.empty())
    audioClip = LocalizedVoiceClip(voiceKey);
  // The instruction route needs both the flag and the Voice type; a Music clip with isInstruction
  // set is played the ordinary way.
  if (audioClip && isInstruction && audioType == CoreLibrary::AudioType::Voice)
    mission->PlayAudioWithDelay_Instruction(audioClip, delayPlay);
  else if (audioClip)
    mission->PlayAudioWithDelay(audioClip, audioType, delayPlay);
  // These tests are independent, so one call can request a clip and several default sounds
  // together.
  if (isPlayDefaultFinishSceneSound) mission->PlayAudio_FinishScene();
  if (isPlayDefaultCorrectAction) mission->PlayAudio_VoiceCorrectAction();
  if (isPlayDefaultWrongAction) mission->PlayAudio_VoiceWrongAction();
  // Issued after the play requests of the same call, and whatever audioType says.
  if (stopPlay) mission->StopAudio_Music(delayStop);
}

void AnimatorPlayMusicByKey::Describe(engine::TypeBuilder<AnimatorPlayMusicByKey>& b) {
  using A = AnimatorPlayMusicByKey;
  b.Base<engine::StateMachineBehaviour>()
      .Field("audioClip", &A::audioClip)
      .Field("key", &A::key)
      .Field("delayPlay", &A::delayPlay)
      .Field("isPlayOnEnter", &A::isPlayOnEnter);
}

void AnimatorPlayMusicByKey::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&,
                                          int) {
  if (isPlayOnEnter) PlayMusic();
}

void AnimatorPlayMusicByKey::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (!isPlayOnEnter) PlayMusic();
}

void AnimatorPlayMusicByKey::PlayMusic() {
  if (!audioClip && key.empty()) return;
  audioClip = LocalizedVoiceClip(key);
  if (!audioClip) return;
  if (auto* mission = MissionAnimatorController::Instance())
    mission->PlayAudioWithDelay(audioClip, CoreLibrary::AudioType::Music, delayPlay);
}
