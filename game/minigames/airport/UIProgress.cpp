/*
 * Drives a fill image from static progress state, so the UpdateProgress calls need no instance.
 * They only store a goal or a reset, and OnUpdate applies it each frame.
 */
#include "game/minigames/airport/UIProgress.h"

#include "engine/core/Engine.h"

namespace Master::Theme02::Mission05 {

void UIProgress::Describe(engine::TypeBuilder<UIProgress>& b) {
  b.Field("progress", &UIProgress::progress).Field("delta", &UIProgress::delta);
}

void UIProgress::OnCreate() {
  TakeInstance();
  // A replayed mission starts with an empty bar.
  process_ = 0;
  isReset_ = true;
}

void UIProgress::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void UIProgress::UpdateProgress() {
  process_ = 0;
  isReset_ = true;
}

void UIProgress::UpdateProgress(float current, float target) {
  // Calling with 3 and 4 sets the goal to 0.75, which an empty bar reaches in about 0.75 seconds
  // at delta 1.
  process_ = target > 0 ? current / target : 1.0f;
  isReset_ = false;
}

void UIProgress::OnUpdate() {
  auto* image = progress.Get();
  if (!image) return;
  if (isReset_) {
    image->SetFillAmount(0);
    return;
  }
  image->SetFillAmount(engine::math::MoveTowards(image->fillAmount(), process_,
                                                 delta * engine().time().deltaTime()));
}

}  // namespace Master::Theme02::Mission05
