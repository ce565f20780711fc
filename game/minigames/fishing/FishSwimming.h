#pragma once
// A fish crossing the pond from its spawn point; a hook that catches it takes its picture.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

class FishSwimming : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FishSwimming>& b);

  float velocity = 0;
  bool isReady = false;

  // The first argument is kept for callers that pass a life time; the pond removes the fish.
  void Initialize(float lifeTime, float speed);
  // Hides the fish and hands over its picture; a fish already caught hands over nothing.
  std::shared_ptr<engine::Sprite> CatchHandler();
  bool isCaught() const { return isCaught_; }

  void OnUpdate() override;

 private:
  engine::Handle<engine::SpriteRenderer> sprite_;
  bool isCaught_ = false;
};
