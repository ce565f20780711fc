#pragma once
// Interface elements under a pointer, topmost canvas first (engine/ui decides what takes hits).
#include "engine/input/PointerHitProvider.h"

namespace engine {

class InterfaceHitProvider : public PointerHitProvider {
 public:
  void HitTest(Vec2 screenPosition, std::vector<PointerHit>& out) override;
};

}  // namespace engine
