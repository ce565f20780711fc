#pragma once
// The flight bar: it follows the share of the flight done by at most delta per frame, so a cloud
// hit makes it fall back visibly.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"

namespace Master::Theme02::Mission05 {

class DisplayFlyTime : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DisplayFlyTime>& b);
  engine::Handle<engine::UiImage> progress;
  float delta = 1;
  void OnUpdate() override;
};

}  // namespace Master::Theme02::Mission05
