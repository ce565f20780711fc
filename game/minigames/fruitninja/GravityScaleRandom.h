#pragma once
// A sliced piece: a slightly different weight for each piece, and a push apart.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace FruitNinja {

class GravityScaleRandom : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GravityScaleRandom>& b);

  engine::Vec2 force{};

  void OnStart() override;
};

}  // namespace FruitNinja
