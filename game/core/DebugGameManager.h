#pragma once
// The developer overlay of the start scene: the screen state with the open popup, the
// application's version, the active theme and whether input is accepted, and the developer
// lines (a cross and a ray at the finger among them). Off unless switched on in the scene or
// from the command line.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "game/core/EventSubscriptions.h"

namespace Tools {

class DebugGameManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DebugGameManager>& b);

  bool debugModeOn = false;
  bool isOffScreenState = false;
  engine::Handle<engine::Label> screenStateName;
  engine::Handle<engine::Label> applicationVersion;
  engine::Handle<engine::Label> activeThemeName;
  engine::Handle<engine::Label> allowInput;

  // Switches every overlay on regardless of its scene setting (the --debug-overlay option).
  static void SetForcedOn(bool on) { forcedOn_ = on; }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Redraw();

 private:
  void DrawFinger();
  float _gb = 1;
  engine::Vec2 fingerStart_, finger_;  // viewport units, of the last touch seen
  EventSubscriptions subscriptions_;
  static inline bool forcedOn_ = false;
};

}  // namespace Tools
