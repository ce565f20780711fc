#include "game/minigames/seaboat/BackgroundScroller.h"

#include "engine/core/Engine.h"
#include "game/mission/support/ScrollSpeedSource.h"

namespace SeaBoatTraveling {

void BackgroundScroller::Describe(engine::TypeBuilder<BackgroundScroller>& b) {
  using S = BackgroundScroller;
  b.Field("scrollSpeed", &S::scrollSpeed)
      .Field("endScrollX", &S::endScrollX)
      .Field("isStop", &S::isStop);
}

// The sea's speed when a sea voyage runs, else the river's, else 1: the sea manager takes the
// first slot, the river's the second.
float BackgroundScroller::ScrollScale() { return ScrollSpeedSource::Current(1); }

void BackgroundScroller::OnStart() {
  startPosition_ = transform().localPosition();
  endScrollPosition_ = {endScrollX, startPosition_.y};
  isStarted_ = true;
}

void BackgroundScroller::OnUpdate() {
  if (!isStarted_ || isStop) return;
  auto p = transform().localPosition();
  if (p.x == endScrollPosition_.x) {
    transform().SetLocalPosition(startPosition_);
    return;
  }
  auto next = engine::Vec2::MoveTowards({p.x, p.y}, endScrollPosition_,
                                        ScrollScale() * scrollSpeed * engine().time().deltaTime());
  transform().SetLocalPosition({next.x, next.y, 0});
}

}  // namespace SeaBoatTraveling
