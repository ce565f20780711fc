/*
 * Fills both header pictures, starts the opening animation and, if asked, plays the mission's
 * preview voice. WindowOpen leaves the length of that voice for the caller to read, and
 * UpdateProgress then moves just the front picture's fill over the unchanging back one.
 */
#include "game/ui/popups/UIPopupWindowMissionLoading.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "game/audio/AudioController.h"
#include "game/core/GameManager.h"
#include "game/ui/UiSupport.h"

void UIPopupWindowMissionLoading::Describe(engine::TypeBuilder<UIPopupWindowMissionLoading>& b) {
  b.Field("missionHeaderBack", &UIPopupWindowMissionLoading::missionHeaderBack)
      .Field("missionHeaderFront", &UIPopupWindowMissionLoading::missionHeaderFront)
      .Op("WindowOpen", &UIPopupWindowMissionLoading::WindowOpen)
      .Op("UpdateProgress", &UIPopupWindowMissionLoading::UpdateProgress);
}

void UIPopupWindowMissionLoading::OnCreate() {
  if (!ClaimInstance(GameFoundation::AlreadyExistsWarning("UIPopupWindowMissionLoading"))) return;
  animator_ = UiSupport::TakeAnimator(*this);
}

void UIPopupWindowMissionLoading::WindowOpen(bool isPlayAudio) {
  auto* gm = Main::GameManager::Instance();
  auto* mission = gm ? gm->GetCurrentMission() : nullptr;
  std::string preview = mission ? mission->GetPreviewImage() : std::string();
  // A mission without a title picture shows its icon, whole, rather than an empty box.
  const bool useIcon = preview.empty() && mission;
  if (useIcon) preview = mission->GetIconImage();
  for (const auto* header : {&missionHeaderBack, &missionHeaderFront}) {
    UiSupport::ShowPicture(*header, preview);
    // Set on each opening, both ways, because the same image may have been left keeping its aspect
    // for an icon last time.
    if (auto* image = header->Get()) image->SetPreserveAspect(useIcon);
  }
  if (auto* a = animator_.Get()) a->SetTrigger(animator_parameter_open);
  // Cleared before the early returns, so a silent opening does not report the length of the
  // previous voice.
  previewVoiceAudioClipLength_ = 0;
  if (!isPlayAudio || !mission) return;
  std::string voicePath = mission->GetPreviewVoice();
  auto* assets = engine::AssetStore::Current();
  // An empty path, an absent asset store or a load that gives nothing all end in a null clip, and
  // the window stays up silently with length 0.
  auto clip = voicePath.empty() || !assets ? nullptr : assets->Load<engine::AudioClip>(voicePath);
  if (!clip) return;
  previewVoiceAudioClipLength_ = clip->length();
  if (auto* audio = AudioController::Instance()) audio->PlayAudio_Voice(clip);
}

void UIPopupWindowMissionLoading::UpdateProgress(float progress) {
  UiSupport::SetFill(missionHeaderFront, progress);
}
