#pragma once
// Answers what lies under a pointer; the event system asks the interface provider first, then
// the scene provider.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/PointerHit.h"

namespace engine {

class PointerHitProvider {
 public:
  virtual ~PointerHitProvider() = default;
  // Appends every hit at a screen point (pixels, origin bottom left), topmost first.
  virtual void HitTest(Vec2 screenPosition, std::vector<PointerHit>& out) = 0;
};

}  // namespace engine
