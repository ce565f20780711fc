/*
 * Passes the base zone's swipe direction unchanged to the tracked boat's ChangeLine; with no boat
 * set, a swipe does nothing.
 */
#include "game/minigames/seaboat/TouchZoneData.h"

namespace SeaBoatTraveling {

void TouchZoneData::Describe(engine::TypeBuilder<TouchZoneData>& b) {
  b.Base<VerticalSwipeZone>().Field("m_TrackingObject", &TouchZoneData::m_TrackingObject);
}

void TouchZoneData::Swipe(bool isUp) {
  if (auto* boat = m_TrackingObject.Get()) boat->ChangeLine(isUp);
}

}  // namespace SeaBoatTraveling
