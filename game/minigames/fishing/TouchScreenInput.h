#pragma once
// The big fish's tap area: a tap hands strength to the fish; the fish is woken when the
// mission reaches the game's step.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/fishing/SpineAnimationControl.h"

class TouchScreenInput : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TouchScreenInput>& b);
  engine::Handle<SpineAnimationControl> spineAnimationControl;
  int scenarioStep = 0;

  void Tap();

  void OnEnable() override;
  void OnDisable() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void OnStepChange();
  int listener_ = 0;
};
