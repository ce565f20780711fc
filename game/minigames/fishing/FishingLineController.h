#pragma once
// A fishing line from the rod's tip to the fish, redrawn every frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"

class FishingLineController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FishingLineController>& b);
  engine::Handle<engine::GameObject> fishingPoleDot;
  engine::Handle<engine::GameObject> fishDot;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  engine::Handle<engine::LineRenderer> line_;
};
