#pragma once
// One seat belt: a tap fastens it, once.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Master::Theme02::Mission05 {

class BeltSelect : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BeltSelect>& b);

  // The belt's number, 1 to 3; 0 or below leaves it inert.
  int actionElement = -1;
  std::shared_ptr<engine::AudioClip> sfx_beltLock;
  bool isAllowClick = true;

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;
};

}  // namespace Master::Theme02::Mission05
