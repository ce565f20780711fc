/*
 * Opens two mission windows by setting the Open trigger on their animators, the first after
 * filling in the current mission's title picture and voice. Both set themselves up in OnStart;
 * until then animator_ is empty and WindowOpen triggers nothing.
 */
#include "game/ui/popups/UIPopupWindowMissionBegin.h"

#include <stdexcept>

#include "game/audio/AudioController.h"
#include "game/core/GameManager.h"
#include "game/ui/UiSupport.h"

namespace {
// These two fail their start-up on a misconfiguration instead of warning.
engine::Animator* StrictAnimator(const engine::Component& self) {
  auto* animator = self.GetComponent<engine::Animator>();
  // An animator without a controller is rejected as well, since there would be no state machine to
  // receive the Open trigger.
  if (!animator || !animator->HasController())
    throw std::runtime_error("Аниматор не найден у объекта [" + self.gameObject().name() + "]");
  return animator;
}
}  // namespace

void UIPopupWindowMissionBegin::Describe(engine::TypeBuilder<UIPopupWindowMissionBegin>& b) {
  b.Field("missionNameImage", &UIPopupWindowMissionBegin::missionNameImage)
      .Op("WindowOpen", &UIPopupWindowMissionBegin::WindowOpen);
}

void UIPopupWindowMissionBegin::OnStart() {
  // Duplicate::Throw asks for an exception, so the result needs no test and a second window does
  // not get as far as taking its animator.
  ClaimInstance(GameFoundation::AlreadyExistsWarning("UIPopupWindowMissionBegin"),
                GameFoundation::Duplicate::Throw);
  animator_ = StrictAnimator(*this);
}

void UIPopupWindowMissionBegin::WindowOpen() {
  auto* gm = Main::GameManager::Instance();
  auto* mission = gm ? gm->GetCurrentMission() : nullptr;
  // With no current mission the picture gets an empty path and no voice plays, yet the window
  // still opens.
  UiSupport::ShowPicture(missionNameImage, mission ? mission->GetPreviewImage() : std::string());
  std::string voice = mission ? mission->GetPreviewVoice() : std::string();
  if (auto* audio = AudioController::Instance(); audio && !voice.empty())
    audio->PlayAudio_Voice(voice);
  if (auto* a = animator_.Get()) a->SetTrigger(animator_parameter_open);
}

void UIPopupWindowMissionAbort::Describe(engine::TypeBuilder<UIPopupWindowMissionAbort>& b) {
  b.Op("WindowOpen", &UIPopupWindowMissionAbort::WindowOpen);
}

void UIPopupWindowMissionAbort::OnStart() {
  ClaimInstance(GameFoundation::AlreadyExistsWarning("UIPopupWindowMissionAbort"),
                GameFoundation::Duplicate::Throw);
  animator_ = StrictAnimator(*this);
}

void UIPopupWindowMissionAbort::WindowOpen() {
  if (auto* a = animator_.Get()) a->SetTrigger(animator_parameter_open);
}
