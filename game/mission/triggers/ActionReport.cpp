/*
 * Writes the outcome of an action into the mission controller. The parameter values go in before
 * the trigger is set, so a transition fired by the trigger finds this action's id and count in
 * place.
 */
#include "game/mission/triggers/ActionReport.h"

#include <string>

#include "game/mission/MissionAnimatorController.h"

namespace ActionReport {

void Correct(MissionAnimatorController& mission, int elementId) {
  mission.DraggedElement_SetValue(0);
  mission.ActionElement_SetValue(elementId);
  // Each element has its own flag: for id 3 the name is the shared prefix followed by "_3".
  mission.Bool_SetToTrue(std::string(MissionAnimatorController::AnimatorParameterIsCorrectAction) +
                         "_" + std::to_string(elementId));
  mission.Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
  mission.Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  mission.PlayAudio_FinishAction();
}

void Wrong(MissionAnimatorController& mission, int elementId) {
  mission.DraggedElement_SetValue(0);
  mission.ActionElement_SetValue(elementId);
  mission.Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  mission.PlayAudio_VoiceWrongAction();
}

}  // namespace ActionReport
