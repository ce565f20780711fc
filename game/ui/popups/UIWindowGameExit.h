#pragma once
// The question before the game quits, opened by back on the title screen. Its confirm raises
// OnGameExit (the game quits on Android, where back is the way out; elsewhere nothing happens)
// and its back closes it.
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"
#include "game/ui/popups/UIWindow.h"

class UIWindowGameExit : public UIWindow, public GameFoundation::SingleInstance<UIWindowGameExit> {
 public:
  static void Describe(engine::TypeBuilder<UIWindowGameExit>& b);
  void OnCreate() override;
};
