#pragma once
// Draws the developer lines (Dbg.DrawLine, Dbg.DrawRay) over the world, on top of everything,
// while the developer overlay it sits in is shown.
#include "engine/core/TypeRegistry.h"
#include "engine/render/Drawable.h"

namespace Tools {

class DebugLinesView : public engine::Drawable {
 public:
  static void Describe(engine::TypeBuilder<DebugLinesView>& b);
  float width = 0.05f;  // world units

  void Draw(engine::DrawContext& context) override;
};

}  // namespace Tools
