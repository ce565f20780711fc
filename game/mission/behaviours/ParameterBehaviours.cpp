/*
 * Writes mission parameters when an animator state is entered or left. One behaviour clears
 * parameters between steps and can then set the next step; the other sets the free-play access
 * and, where names are given, a flag and an integer. Both act through the
 * MissionAnimatorController instance and do nothing without it. Their timing flags read in
 * opposite senses: activateOnExit chooses exit when true, isOnEnter chooses entry.
 */
#include "game/mission/behaviours/ParameterBehaviours.h"

#include "game/mission/MissionAnimatorController.h"

void AnimatorResetParameter::Describe(engine::TypeBuilder<AnimatorResetParameter>& b) {
  using R = AnimatorResetParameter;
  b.Base<engine::StateMachineBehaviour>()
      .Field("activateOnExit", &R::activateOnExit)
      .Field("NextScenarioStep", &R::NextScenarioStep)
      .Field("isResetAll", &R::isResetAll)
      .Field("isReset_CompleteAction", &R::isReset_CompleteAction)
      .Field("isReset_DraggedElement", &R::isReset_DraggedElement)
      .Field("isReset_ActionElement", &R::isReset_ActionElement)
      .Field("isReset_isActionAnyElement", &R::isReset_isActionAnyElement)
      .Field("isReset_RandomSeed", &R::isReset_RandomSeed)
      .Field("isReset_BooleanActions", &R::isReset_BooleanActions);
}

void AnimatorResetParameter::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&,
                                          int) {
  if (!activateOnExit) ResetParameters();
}

void AnimatorResetParameter::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (activateOnExit) ResetParameters();
}

// isResetAll overrides the separate switches: with it true and isReset_DraggedElement false,
// DraggedElement is still reset.
void AnimatorResetParameter::ResetParameters() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  if (isResetAll || isReset_CompleteAction) mission->Integer_Reset(CompleteAction);
  if (isResetAll || isReset_DraggedElement) mission->Integer_Reset(DraggedElement);
  if (isResetAll || isReset_ActionElement) mission->Integer_Reset(ActionElement);
  if (isResetAll || isReset_isActionAnyElement) mission->Trigger_Reset(isActionAnyElement);
  if (isResetAll || isReset_BooleanActions) mission->Bool_SetAllToFalse();
  // Not covered by isResetAll; only its own switch decides, so a full reset can keep the current
  // seed.
  if (isReset_RandomSeed) mission->GenerateRandomSeed();
  // Comes last so that the resets are requested before the new step is set. Zero or a negative
  // value leaves the step alone.
  if (NextScenarioStep > 0) mission->ScenarioStep_SetValue(NextScenarioStep);
}

void AnimatorSpecificAction::Describe(engine::TypeBuilder<AnimatorSpecificAction>& b) {
  using S = AnimatorSpecificAction;
  b.Base<engine::StateMachineBehaviour>()
      .Field("isOnEnter", &S::isOnEnter)
      .Field("CharacterFreePlayAccess", &S::CharacterFreePlayAccess)
      .Field("CorrectActionName", &S::CorrectActionName)
      .Field("integerParameterName", &S::integerParameterName)
      .Field("integerParameterValue", &S::integerParameterValue);
}

void AnimatorSpecificAction::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&,
                                          int) {
  if (isOnEnter) SpecificAction();
}

void AnimatorSpecificAction::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (!isOnEnter) SpecificAction();
}

void AnimatorSpecificAction::SpecificAction() {
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  // Written on every call, so a behaviour left at the default false withdraws access that an
  // earlier state granted.
  mission->characterFreePlayAccess = CharacterFreePlayAccess;
  if (!CorrectActionName.empty()) mission->Bool_SetToTrue(CorrectActionName);
  // The name alone decides whether the integer is written; a value of 0 is set like any other.
  if (!integerParameterName.empty())
    mission->Integer_Set(integerParameterName, integerParameterValue);
}
