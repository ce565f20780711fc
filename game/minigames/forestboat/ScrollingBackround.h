#pragma once
// One river-bank tile: it drifts with the river, and a tile gone one width past the left edge
// jumps two widths right, so two tiles take turns.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace ForestBoat {

class ScrollingBackround : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ScrollingBackround>& b);

  float scrollspeed() const { return scrollspeed_; }
  float groundHorizontalLength() const { return groundHorizontalLength_; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Handle<engine::Rigidbody2D> body_;
  float scrollspeed_ = 0;
  float groundHorizontalLength_ = 0;
};

}  // namespace ForestBoat
