/*
 * Moves the object towards endScrollX each frame and, on the frame after it arrives, puts it back
 * at the position OnStart recorded.
 */
#include "game/minigames/effects/WaveScroller.h"

#include "engine/core/Engine.h"

void WaveScroller::Describe(engine::TypeBuilder<WaveScroller>& b) {
  using W = WaveScroller;
  b.Field("scrollSpeed", &W::scrollSpeed)
      .Field("endScrollX", &W::endScrollX)
      .Field("isStop", &W::isStop)
      .Field("ScrollScale", &W::ScrollScale);
  b.FloatProperty(
      "ScrollScale", [](W& w) { return w.ScrollScale; }, [](W& w, float v) { w.ScrollScale = v; });
}

void WaveScroller::OnStart() { startPosition_ = transform().localPosition(); }

void WaveScroller::OnUpdate() {
  if (isStop) return;
  // Rebuilt each frame, so a change to endScrollX takes effect while the wave is moving.
  endScrollPosition_ = {endScrollX, startPosition_.y};
  const engine::Vec3 local = transform().localPosition();
  // The exact comparison relies on MoveTowards ending on the goal itself, not merely near it.
  if (local.x == endScrollPosition_.x) {
    transform().SetLocalPosition(startPosition_);
    return;
  }
  const engine::Vec3 goal{endScrollPosition_.x, endScrollPosition_.y, 0};
  const float step = ScrollScale * scrollSpeed * engine().time().deltaTime();
  transform().SetLocalPosition(engine::Vec3::MoveTowards(local, goal, step));
}
