#pragma once
// A tappable mission element, correct or wrong: a tap writes the shared action parameters (for a
// correct element), plays the matching sound or voice, and runs the element's action list.
#include <optional>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class PointClickEventTrigger : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PointClickEventTrigger>& b);

  int m_UniqueElementID = 0;
  bool isWrongElement = false;
  bool isActiveOnPointerDown = false;
  bool isPlaySoundFinishAction = true;
  bool isPlayVoiceFinishAction = false;
  bool isPlayVoiceWrongAction = true;
  bool isOffStadartEvent = false;
  float actionDelay = 0.5f;
  engine::ActionList whenPointerClick;

  void OnCreate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;
  // Handles a tap as if the pointer had tapped this object (tap relays hand theirs on here).
  void Tap() { Act(); }

 private:
  void Act();
  // The game time of the last accepted tap; none before the first, which is always accepted.
  std::optional<float> lastTimeClick_;
};

// A tappable object with an action list that its tap does not run (kept for scenes that carry it).
class BackButtonEventTrigger : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BackButtonEventTrigger>& b);
  engine::ActionList OnPushButton;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind, engine::PointerEventData&) override {}
};
