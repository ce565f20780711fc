#pragma once
// A test helper for scenes: walks a character horizontally to the point the child taps.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

class PlayerInputController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerInputController>& b);

  engine::Handle<engine::Camera> m_Camera;
  engine::Handle<engine::GameObject> pers;
  engine::Handle<engine::Animator> anim;
  float speed = 1;

  engine::Vec3 point() const { return point_; }

  void OnUpdate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  engine::Vec3 point_;
};
