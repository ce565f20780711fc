/*
 * Pairs a configured radius with the collider's original one and switches between them as a drag
 * begins and ends.
 */
#pragma once
// Enlarges a drag-and-drop element's circular contact area while it is held.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CircleCollider2D.h"

class Collider2dResize : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Collider2dResize>& b);
  // An absolute radius, not a factor: with an original radius of 0.5, the default 1 doubles it.
  float radius = 1;
  void OnStart() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  engine::Handle<engine::CircleCollider2D> collider_;
  float startRadius_ = 0;
};
