#pragma once
// State behaviours that play the scenario's voices, music and sounds through the mission
// controller. Voice lines given by key follow the current language.
#include <memory>
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/CoreLibrary.h"

class AnimatorPlayAudio : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorPlayAudio>& b);
  bool isPlayDefaultFinishSceneSound = false;
  bool isPlayDefaultCorrectAction = false;
  bool isPlayDefaultWrongAction = false;
  std::shared_ptr<engine::AudioClip> audioClip;
  std::string voiceKey;
  CoreLibrary::AudioType audioType = CoreLibrary::AudioType::Voice;
  float delayPlay = 0;
  bool stopPlay = false;
  float delayStop = 0;
  bool isPlayOnEnter = false;
  // The voice line is the step's instruction, repeated when the child does nothing for a while.
  bool isInstruction = false;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
  void PlayAudio();
};

class AnimatorPlayMusicByKey : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorPlayMusicByKey>& b);
  std::shared_ptr<engine::AudioClip> audioClip;
  std::string key;
  float delayPlay = 0;
  bool isPlayOnEnter = true;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
  void PlayMusic();
};
