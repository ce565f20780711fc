#pragma once
// How every trigger reports the outcome of a child's action to the mission controller, in the
// shared parameter vocabulary, so the scene's state machine reads drags, drops and taps alike.
class MissionAnimatorController;

namespace ActionReport {

// "DraggedElement" 0, "ActionElement" = id, "isCorrectAction_<id>" set, "CompleteAction" + 1,
// the trigger "isActionAnyElement", and the finish-action sound.
void Correct(MissionAnimatorController& mission, int elementId);
// "DraggedElement" 0, "ActionElement" = id, the trigger "isActionAnyElement", and a request for
// the correction voice.
void Wrong(MissionAnimatorController& mission, int elementId);

}  // namespace ActionReport
