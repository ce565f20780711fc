#pragma once
// A looping wave layer: it slides from where it starts towards x = endScrollX and jumps back to
// the start when it gets there. ScrollScale lets a scene speed it up or slow it down.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class WaveScroller : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<WaveScroller>& b);

  float scrollSpeed = 1;
  float endScrollX = 0;
  bool isStop = false;
  float ScrollScale = 1;

  engine::Vec2 endScrollPosition() const { return endScrollPosition_; }
  engine::Vec3 startPosition() const { return startPosition_; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vec2 endScrollPosition_;
  engine::Vec3 startPosition_;
};
