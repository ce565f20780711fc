#pragma once
// Taps in the theme screens: switching between the second theme's title screen and its room,
// and an object that acts as a tap on a mission icon of the room.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/CoreLibrary.h"

class MissionLoadController;

class ChangeScreenThemeTrigger : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ChangeScreenThemeTrigger>& b);
  static constexpr float ButtonDelayPushing = 1.0f;
  CoreLibrary::ScreenState changeScreenTo = CoreLibrary::ScreenState::ThemeRoom;

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  // None before the first accepted tap, which is never held back.
  std::optional<float> _buttonLastTimePush;
};

class RemoteMissionSelect : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RemoteMissionSelect>& b);
  engine::Handle<MissionLoadController> inspectedController;

  void OnCreate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;
};
