#pragma once
// A tap relay: a tap on this object counts as a tap on another object's tap trigger, so a big
// friendly area (a picture, a character) can stand for a small trigger elsewhere.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/mission/triggers/PointClickEventTrigger.h"

class RemoteSelect : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RemoteSelect>& b);

  engine::Handle<PointClickEventTrigger> inspectedController;

  void OnCreate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;
};
