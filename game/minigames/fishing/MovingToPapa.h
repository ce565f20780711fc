#pragma once
// Swimming out to the one who fell into the water: taps push the guide towards them (to the
// right); once there, the rescuer turns back home after a short pause.
#include "game/minigames/fishing/RescuePulling.h"

class MovingToPapa : public RescuePulling {
 public:
  static void Describe(engine::TypeBuilder<MovingToPapa>& b);
  float delayToBackMove = 0.88f;
  bool isBackway() const { return isBackway_; }

 protected:
  float Direction() const override { return 1; }
  float SuccessDistance() const override { return 3; }
  void OnReach() override;

 private:
  engine::Routine BackMove();
  bool isBackway_ = false;
};
