/*
 * Keeps the title animator's bool equal to "the game manager reports Title", updated on each
 * screen-state event between OnEnable and OnDisable.
 */
#include "game/ui/screens/UIScreenTitle.h"

#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

void UIScreenTitle::Describe(engine::TypeBuilder<UIScreenTitle>&) {}

void UIScreenTitle::OnCreate() { animator_ = GetComponent<engine::Animator>(); }

void UIScreenTitle::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeScreenState, this,
                        &UIScreenTitle::OnChangeScreenState);
}

void UIScreenTitle::OnDisable() { subscriptions_.Clear(); }

void UIScreenTitle::OnChangeScreenState() {
  auto* gm = Main::GameManager::Instance();
  bool isTitle = gm && gm->ScreenState() == CoreLibrary::ScreenState::Title;
  if (auto* a = animator_.Get()) a->SetBool(openId_, isTitle);
  // Nothing here resets the flag, and it is set even when there is no animator.
  if (isTitle) _wasOpenedEarlier = true;
}
