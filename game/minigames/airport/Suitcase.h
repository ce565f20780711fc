#pragma once
// One of the family's two suitcases in the packing game: the child drags it onto the packing
// place; it glides there (or back home) a bounded step per frame and tells the machine.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Master::Theme02::Mission05 {

class Suitcase : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Suitcase>& b);

  // The largest step, in world units per frame, of the glide to a place.
  float maxDistanceDelta = 0.3f;

  // Switches the touch area that takes the drag.
  void Interactible(bool value);
  // The suitcase has gone into the machine: it hides itself.
  void ReadyForPack();

  bool isCorrectPosition() const { return isCorrectPosition_; }
  bool moveToPosition() const { return moveToPosition_; }
  engine::Vec3 originalPosition() const { return originalPosition_; }
  bool interactible() const;

  void OnCreate() override;
  void OnUpdate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  engine::Vec3 PointerWorld(engine::Vec2 screen) const;
  void EndDrag();

  engine::Handle<engine::SpriteRenderer> sprite_;
  engine::Handle<engine::Collider2D> collider2D_;
  engine::Vec3 originalPosition_;
  engine::Vec3 offset_;
  engine::Vec3 destination_;
  bool isCorrectPosition_ = false;
  bool moveToPosition_ = false;
  bool dragging_ = false;
};

}  // namespace Master::Theme02::Mission05
