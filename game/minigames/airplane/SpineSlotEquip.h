#pragma once
// Puts an attachment into a slot of a figure when the scene asks (Apply): a grin, a hat.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Theme02Mission04 {

class SpineSlotEquip : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SpineSlotEquip>& b);
  std::string slot;
  std::string attachment;
  // The figure; its own object's when not set.
  engine::Handle<engine::SkeletonAnimation> skeleton;

  void Apply();
  void OnCreate() override;
};

}  // namespace Theme02Mission04
