#pragma once
// The sea's swipe area: a swipe up or down steers the tracked boat one lane that way.
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/seaboat/SeaBoatController.h"
#include "game/mission/triggers/VerticalSwipeZone.h"

namespace SeaBoatTraveling {

class TouchZoneData : public VerticalSwipeZone {
 public:
  static void Describe(engine::TypeBuilder<TouchZoneData>& b);

  engine::Handle<SeaBoatController> m_TrackingObject;

 protected:
  void Swipe(bool isUp) override;
};

}  // namespace SeaBoatTraveling
