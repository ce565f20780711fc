#pragma once
// The mission scene's one point of contact: it owns the scene's state machine and the shared
// parameter vocabulary, starts the scenario when the application says so, completes or aborts
// it, routes the scenario's audio and drives the scene's characters by name. Clip events and
// scene action lists call its public operations by name.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/SpineCharacterStateController.h"
#include "game/core/EventSubscriptions.h"
#include "game/foundation/CoreLibrary.h"
#include "game/foundation/SingleInstance.h"
#include "game/mission/InstructionReminder.h"

// A named character of the scene for the three text operations.
struct SpineCharactersState {
  engine::Handle<SpineCharacterStateController> spineCharacterStateController;
  std::string character;
  static void Describe(engine::StructBuilder<SpineCharactersState>& b) {
    b.Field("spineCharacterStateController", &SpineCharactersState::spineCharacterStateController)
        .Field("character", &SpineCharactersState::character);
  }
};

class MissionAnimatorController : public engine::Component,
                                  public GameFoundation::SingleInstance<MissionAnimatorController> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using AnimationClipRef = std::shared_ptr<engine::AnimationClip>;
  static void Describe(engine::TypeBuilder<MissionAnimatorController>& b);

  static constexpr const char* AnimatorParameterCompleteAction = "CompleteAction";
  static constexpr const char* AnimatorParameterActionElement = "ActionElement";
  static constexpr const char* AnimatorParameterIsCorrectAction = "isCorrectAction";
  static constexpr const char* AnimatorParameterIsActionAnyElement = "isActionAnyElement";

  // The controller of the mission scene now loaded, or null.

  // A mission scene started on its own (no application) begins at this step with this
  // character; the command line sets them. Negative values leave the scene's own settings.
  static void SetStandaloneStart(int scenarioStep, int characterIndex);

  // Scene settings.
  int firstScenarioStep = 1;
  bool isUseRandomSeed = false;
  engine::Handle<engine::GameObject> characters;
  std::vector<SpineCharactersState> spineCharactersStates;
  int tScenStep = 0;
  int tChar = 0;
  // Seconds without an action of the child, and without a voice, before the current step's
  // instruction is said again; zero switches the reminder off.
  float reminderDelay = 10;

  // Run-time state.
  int ScenarioStepCount() const { return scenarioStepCount_; }
  int ActiveCharacterIndex() const { return activeCharacterIndex_; }
  int CurrentHintIndex() const { return currentHintIndex_; }
  bool characterFreePlayAccess = false;
  bool IsStepDecimal() const { return firstScenarioStep == 10; }
  bool IsDraggedElement() const;
  const std::optional<std::vector<AnimationClipRef>>& animationClipList() const {
    return animationClipList_;
  }
  engine::Animator* animator() const { return animator_.Get(); }

  // Events, raised synchronously inside the operation that changes the value.
  static engine::Event<int>& OnCompleteActionChange();
  static engine::Event<>& OnHintActivation();
  static engine::Event<int>& OnScenarioStepChangeWithIndex();
  static engine::Event<>& OnScenarioStepChange();

  // Mission lifecycle.
  void PreloadAdvertisement();
  void Mission_Start();
  void Mission_Complete();
  void Mission_Abort();

  // Scenario steps.
  void ScenarioStep_Increase();
  void ScenarioStep_SetValue(int value);
  void ScenarioStep_Reset();

  // Generic parameter access.
  void Bool_SetToTrue(const std::string& parameter_name);
  void Bool_SetToFalse(const std::string& parameter_name);
  bool GetBool(const std::string& parameter_name) const;
  void Bool_SetAllToFalse();
  void Integer_Increase(const std::string& parameter_name);
  void Integer_Decrease(const std::string& parameter_name);
  void Integer_Reset(const std::string& parameter_name);
  void Integer_Set(const std::string& parameter_name, int parameter_value);
  int GetParameterValue(const std::string& parameter_name) const;
  void Trigger_Set(const std::string& parameter_name);
  void Trigger_Reset(const std::string& parameter_name);
  void StartAnimation(const std::string& name);
  void Layer_SetWeightToZero(const std::string& layer);
  void DraggedElement_SetValue(int value);
  void ActionElement_SetValue(int value);
  void Set_TVShowIndex_HomeTelevision(int index);
  void GenerateRandomSeed();

  // Random clips: states named after the clips, one played at random.
  void RandomClip_Add(const AnimationClipRef& clip);
  void RandomClip_Play();
  void RandomClip_Remove(const AnimationClipRef& clip);
  void RandomClip_RemoveAll();

  void ActivateHintByIndex(int hintIndex);

  // Audio: the application's controller when there is one, else the scene's own sources.
  // The clip of a voice key in the current language; none for an unknown key.
  static Clip LocalizedVoice(const std::string& key);
  void PlayAudio_Music(const Clip& clip);
  void PlayAudio_Voice(const Clip& clip);
  void PlayAudio_Sound(const Clip& clip);
  void PlayAudioWithDelay(const Clip& clip, CoreLibrary::AudioType audioType, float time);
  void PlayAudio_VoiceCorrectAction();
  void PlayAudio_VoiceWrongAction();
  void PlayAudio_FinishAction();
  void PlayAudio_FinishScene();
  void StopAudio_Music(float fade);
  float delayTime() const { return delayTime_; }
  bool IsVoicePlaying() const;

  // The step's instruction: played, and repeated after reminderDelay seconds of idleness until
  // the step changes, the mission ends or Instruction_Forget is called.
  void PlayAudio_Instruction(const Clip& clip);
  void PlayAudioWithDelay_Instruction(const Clip& clip, float time);
  void Instruction_Forget();
  const InstructionReminder& reminder() const { return reminder_; }

  // Characters.
  void ActivateCharacters();
  void ActivateAllCharacters();
  void Spine_PlayCharacterState(const std::string& characterName_stateName);
  void Spine_FlipAnimation(const std::string& characterName_isFlip);
  void Spine_SetLayer(const std::string& characterName_layerName_order);

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void SetParameter(const std::string& name, int value);
  void SetScenarioStep(int step);
  int CharacterChildCount() const;
  // The entry a text operation's character part names: "All" is the active character's.
  SpineCharactersState* EntryAtActiveIndex();
  SpineCharactersState* EntryNamed(const std::string& name);
  std::string ShortListText(const std::string& operation, const std::string& argument) const;
  std::string MissingNameText(const std::string& operation, const std::string& argument,
                              const std::string& name) const;

  // The scene's own audio when it runs without the application.
  void LocalPlayMusic(const Clip& clip);
  void LocalPlayVoice(const Clip& clip);
  void LocalPlaySound(const Clip& clip);
  void LocalPlayRandomVoice(bool isCorrect);
  void LocalPlayAction(const std::string& path);
  void LocalPlayByType(const Clip& clip, CoreLibrary::AudioType audioType);
  void RememberMusicVolume();
  engine::Routine LocalPlayAfter(Clip clip, CoreLibrary::AudioType audioType, float time);
  engine::Routine LocalFadeOutMusic(float fade);

  engine::Handle<engine::Animator> animator_;
  int scenarioStepCount_ = 0;
  int activeCharacterIndex_ = 0;
  int currentHintIndex_ = 0;
  std::optional<std::vector<AnimationClipRef>> animationClipList_;
  std::optional<float> _localStoreMusicVolume;
  float delayTime_ = 0;
  engine::RoutineHandle musicFade_;
  InstructionReminder reminder_;

  static inline int standaloneStep_ = -1;
  static inline int standaloneCharacter_ = -1;
  EventSubscriptions subscriptions_;
};
