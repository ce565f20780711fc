/*
 * Adds the return trip to the shared pulling: after the pause the guide jumps back to x_start, and
 * the base's Follow, still running after the reach, brings the rescuer home.
 */
#include "game/minigames/fishing/MovingToPapa.h"

void MovingToPapa::Describe(engine::TypeBuilder<MovingToPapa>& b) {
  b.Base<RescuePulling>().Field("delayToBackMove", &MovingToPapa::delayToBackMove);
}

void MovingToPapa::OnReach() { StartRoutine(BackMove()); }

engine::Routine MovingToPapa::BackMove() {
  co_await engine::WaitSeconds(delayToBackMove);
  isBackway_ = true;
  if (!targetObject) co_return;
  engine::Vec3 guide = targetObject->transform().position();
  guide.x = x_start;
  targetObject->transform().SetPosition(guide);
}
