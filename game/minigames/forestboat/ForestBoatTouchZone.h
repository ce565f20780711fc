#pragma once
// The river's swipe area: a swipe up or down steers Grandpa's boat one lane that way.
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/forestboat/ForestBoatController.h"
#include "game/mission/triggers/VerticalSwipeZone.h"

namespace ForestBoat {

class ForestBoatTouchZone : public VerticalSwipeZone {
 public:
  static void Describe(engine::TypeBuilder<ForestBoatTouchZone>& b);

  engine::Handle<ForestBoatController> m_TrackingObject;

 protected:
  void Swipe(bool isUp) override;
};

}  // namespace ForestBoat
