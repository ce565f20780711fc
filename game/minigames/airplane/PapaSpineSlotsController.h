/*
 * Gives other code one shared access point to Papa's skeleton and to the slot and attachment names
 * set on the component.
 */
#pragma once
// Papa's figure on board, known to the scene by its slot and attachment settings.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class PapaSpineSlotsController : public engine::Component,
                                 public GameFoundation::SingleInstance<PapaSpineSlotsController> {
 public:
  static void Describe(engine::TypeBuilder<PapaSpineSlotsController>& b);
  std::string slot;
  std::string attachment;

  // The instance and the skeleton are both taken in OnStart, not at creation, so callers should
  // not rely on them before then and need to check for null.
  static PapaSpineSlotsController* inst() { return Instance(); }
  engine::SkeletonAnimation* skeleton() const { return skeleton_.Get(); }

  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::SkeletonAnimation> skeleton_;
};

}  // namespace Master::Theme02::Mission05
