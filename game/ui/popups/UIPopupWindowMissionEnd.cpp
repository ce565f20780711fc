/*
 * Settles the reward when the window opens and picks the button by the outcome. WindowOpen passes
 * the answer of the game settings to SetButton before it triggers the animation, so the right
 * button is in place when the window appears.
 */
#include "game/ui/popups/UIPopupWindowMissionEnd.h"

#include "game/configs/RootConfig.h"
#include "game/core/GameManager.h"
#include "game/ui/UiSupport.h"

void UIPopupWindowMissionEnd::Describe(engine::TypeBuilder<UIPopupWindowMissionEnd>& b) {
  b.Field("noRewardButton", &UIPopupWindowMissionEnd::noRewardButton)
      .Field("newRewardButton", &UIPopupWindowMissionEnd::newRewardButton)
      .Op("WindowOpen", &UIPopupWindowMissionEnd::WindowOpen)
      .Op("SetButton", &UIPopupWindowMissionEnd::SetButton);
}

void UIPopupWindowMissionEnd::OnCreate() {
  if (!ClaimInstance(GameFoundation::AlreadyExistsWarning("UIPopupWindowMissionEnd"))) return;
  animator_ = UiSupport::TakeAnimator(*this);
}

void UIPopupWindowMissionEnd::WindowOpen() {
  auto* gm = Main::GameManager::Instance();
  auto* mission = gm ? gm->GetCurrentMission() : nullptr;
  auto* root = Configs::RootConfig::Instance();
  bool granted = false;
  // Asking also grants the item, so another opening may use up another reward. Without a mission
  // the actual item is reset instead, so that one from an earlier mission is not taken for new.
  if (mission && root)
    granted = root->gameSettings.GetAvailableRewards(mission->missionSceneID);
  else if (root)
    root->gameSettings.ResetActualRewardItem();
  SetButton(granted);
  if (auto* a = animator_.Get()) a->SetTrigger(AnimatorParameterOpen);
}

void UIPopupWindowMissionEnd::SetButton(bool isNewReward) {
  if (auto* o = newRewardButton.Get()) o->SetActive(isNewReward);
  if (auto* o = noRewardButton.Get()) o->SetActive(!isNewReward);
}
