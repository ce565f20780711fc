/*
 * Shows the picture of the reward item that the game settings hold as the actual one, then
 * triggers the opening animation. It only reads that item, so the granting has to happen before
 * WindowOpen is called.
 */
#include "game/ui/popups/UIPopupWindowNewAward.h"

#include "game/configs/RootConfig.h"
#include "game/ui/UiSupport.h"

void UIPopupWindowNewAward::Describe(engine::TypeBuilder<UIPopupWindowNewAward>& b) {
  b.Field("rewardIcon", &UIPopupWindowNewAward::rewardIcon)
      .Op("WindowOpen", &UIPopupWindowNewAward::WindowOpen);
}

void UIPopupWindowNewAward::OnCreate() {
  if (!ClaimInstance(GameFoundation::AlreadyExistsWarning("UIPopupWindowNewAward"))) return;
  animator_ = UiSupport::TakeAnimator(*this);
}

void UIPopupWindowNewAward::WindowOpen() {
  auto* root = Configs::RootConfig::Instance();
  auto* item = root ? root->gameSettings.GetActualRewardItem() : nullptr;
  // With no config or no item the picture gets an empty path and the window still opens.
  UiSupport::ShowPicture(rewardIcon, item ? item->itemUnlockSprite : std::string());
  if (auto* a = animator_.Get()) a->SetTrigger(openId_);
}
