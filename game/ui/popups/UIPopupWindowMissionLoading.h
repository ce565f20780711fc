#pragma once
// The window that covers the switch from a theme into a mission scene: the mission's preview
// picture twice, the front copy filling up with the load progress, and the mission's preview
// voice, whose length tells the loader how long to keep the window up.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/SingleInstance.h"

class UIPopupWindowMissionLoading
    : public engine::Component,
      public GameFoundation::SingleInstance<UIPopupWindowMissionLoading> {
 public:
  static void Describe(engine::TypeBuilder<UIPopupWindowMissionLoading>& b);

  engine::Handle<engine::UiImage> missionHeaderBack;
  engine::Handle<engine::UiImage> missionHeaderFront;

  // Seconds of the preview voice played by the last opening; 0 when none was played.
  float PreviewVoiceAudioClipLength() const { return previewVoiceAudioClipLength_; }

  void WindowOpen(bool isPlayAudio);
  void UpdateProgress(float progress);

  void OnCreate() override;

 private:
  engine::Handle<engine::Animator> animator_;
  const int animator_parameter_open = engine::Animator::StringToHash("Open");
  float previewVoiceAudioClipLength_ = 0;
};
