#pragma once
// Papa's face at the airplane's window: happy, or scared for a second after a cloud hit.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class PapaHeadSpineAnimation : public engine::Component,
                               public GameFoundation::SingleInstance<PapaHeadSpineAnimation> {
 public:
  static void Describe(engine::TypeBuilder<PapaHeadSpineAnimation>& b);
  // Seconds a fright lasts.
  static constexpr float kScaredFor = 1;

  engine::Handle<engine::GameObject> happy;
  engine::Handle<engine::GameObject> scared;

  // Class-wide: on the scene's Papa; nothing without one.
  static void Scared(bool value);
  bool isScared() const { return isScared_; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void Show(bool frightened);
  bool isScared_ = false;
  float scaredTime_ = 0;
};

}  // namespace Master::Theme02::Mission05
