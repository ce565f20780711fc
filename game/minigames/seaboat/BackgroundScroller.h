#pragma once
// A background layer that scrolls from where it starts to endScrollX (its local x) and jumps
// back, at the speed of whichever boat game runs the scene: the sea's ShipingScale, else the
// river's game speed, else 1 (see ScrollSpeedSource).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace SeaBoatTraveling {

class BackgroundScroller : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BackgroundScroller>& b);

  float scrollSpeed = 1;
  float endScrollX = 0;
  bool isStop = false;

  static float ScrollScale();
  engine::Vec2 endScrollPosition() const { return endScrollPosition_; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vec2 endScrollPosition_;
  engine::Vec3 startPosition_;
  bool isStarted_ = false;
};

}  // namespace SeaBoatTraveling
