/*
 * Declares two behaviours that are configured by public fields and run by the animator's state
 * hooks. In each class both hooks lead to one worker method, and a flag decides which hook calls
 * it. Describe registers the fields by name.
 */
#pragma once
// State behaviours that write the mission's parameters: the reset between steps (with the next
// step), and a specific action (free-play access, a correct-action flag, an integer).
#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/TypeRegistry.h"

class AnimatorResetParameter : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorResetParameter>& b);
  bool activateOnExit = true;
  // Applied only when above zero, so the default leaves the step unchanged.
  int NextScenarioStep = 0;
  // While true, the switches below have no effect, except isReset_RandomSeed, which is read
  // separately.
  bool isResetAll = true;
  bool isReset_CompleteAction = true;
  bool isReset_DraggedElement = true;
  bool isReset_ActionElement = true;
  bool isReset_isActionAnyElement = true;
  bool isReset_RandomSeed = true;
  bool isReset_BooleanActions = true;
  // These constants are the parameter names handed to the controller; the isReset_ fields are the
  // switches that select them.
  static constexpr const char* CompleteAction = "CompleteAction";
  static constexpr const char* DraggedElement = "DraggedElement";
  static constexpr const char* ActionElement = "ActionElement";
  static constexpr const char* isActionAnyElement = "isActionAnyElement";

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
  void ResetParameters();
};

class AnimatorSpecificAction : public engine::StateMachineBehaviour {
 public:
  static void Describe(engine::TypeBuilder<AnimatorSpecificAction>& b);
  bool isOnEnter = true;
  // Copied to the controller even when false, so the default also has an effect.
  bool CharacterFreePlayAccess = false;
  // Empty means that no flag is set.
  std::string CorrectActionName;
  std::string integerParameterName;
  // Ignored while integerParameterName is empty.
  int integerParameterValue = 0;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
  void SpecificAction();
};
