#include "game/ui/popups/UIWindowGameExit.h"

#include "engine/core/Log.h"

void UIWindowGameExit::Describe(engine::TypeBuilder<UIWindowGameExit>&) {}

void UIWindowGameExit::OnCreate() {
  if (auto* current = Instance(); current && current != this) {
    // A second one is only noted: the first stays the window the flow opens.
    engine::Log::Info(GameFoundation::AlreadyExistsWarning("UIPopupWindowGameExit"), &gameObject());
    SetEnabled(false);
    return;
  }
  TakeInstance();
  UIWindow::OnCreate();
}
