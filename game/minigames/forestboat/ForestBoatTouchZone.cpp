/*
 * Passes a vertical swipe on to the tracked boat as a lane change; with no boat set, the swipe is
 * dropped.
 */
#include "game/minigames/forestboat/ForestBoatTouchZone.h"

namespace ForestBoat {

void ForestBoatTouchZone::Describe(engine::TypeBuilder<ForestBoatTouchZone>& b) {
  b.Base<VerticalSwipeZone>().Field("m_TrackingObject", &ForestBoatTouchZone::m_TrackingObject);
}

void ForestBoatTouchZone::Swipe(bool isUp) {
  if (auto* boat = m_TrackingObject.Get()) boat->ChangeLine(isUp);
}

}  // namespace ForestBoat
