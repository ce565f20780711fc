#pragma once
// Takes over the final turn of a rolled snowball, so the ball that replaces it in the next
// picture keeps its look.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class SnowballRotationToRolling : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SnowballRotationToRolling>& b) {
    b.Field("copyingObject", &SnowballRotationToRolling::copyingObject);
  }
  engine::Handle<engine::GameObject> copyingObject;
  void OnEnable() override {
    if (auto* source = copyingObject.Get())
      transform().SetLocalRotation(source->transform().localRotation());
  }
};
