/*
 * Drives a window through two animator triggers. OnCreate must succeed first, as it supplies the
 * animator. The themed WindowOpen forwards to the virtual plain one, so overriding that changes
 * both.
 */
#include "game/ui/popups/UIWindow.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

void UIWindow::OnCreate() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator || !animator->HasController())
    throw std::runtime_error("[UIPopupWindow] >>> Аниматор не найден у объекта [" +
                             gameObject().name() + "]");
  animator_ = animator;
}

UIWindow* UIWindow::WindowOpen() {
  if (auto* a = animator_.Get()) a->SetTrigger(openId_);
  return this;
}

UIWindow* UIWindow::WindowOpen(CoreLibrary::ThemeTitle) { return WindowOpen(); }

void UIWindow::WindowClose() {
  if (auto* a = animator_.Get()) a->SetTrigger(closeId_);
}
