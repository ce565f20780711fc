#pragma once
// The line thrown to the one in the water, from this object to its target, while it is drawn.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"

class FishingLineToPapa : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FishingLineToPapa>& b);
  engine::Handle<engine::GameObject> targetPoint;
  bool isDrawLine = false;
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  engine::Handle<engine::LineRenderer> line_;
};
