/*
 * Turns entering or leaving an animator state into a game-state event; isTriggerOnEnter picks the
 * side, so the two callbacks never both raise for the same flag value.
 */
#include "game/mission/AnimatorStateEvent.h"

#include "game/core/EventManager.h"

void AnimatorStateEvent::Describe(engine::TypeBuilder<AnimatorStateEvent>& b) {
  b.Field("isTriggerOnEnter", &AnimatorStateEvent::isTriggerOnEnter)
      .Field("onStateEvent", &AnimatorStateEvent::onStateEvent);
}

void AnimatorStateEvent::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (isTriggerOnEnter) Raise();
}

// Tests the opposite flag value to OnStateEnter.
void AnimatorStateEvent::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (!isTriggerOnEnter) Raise();
}

void AnimatorStateEvent::Raise() const {
  EventManager::EventsGameState::TriggerEvent(onStateEvent);
}
