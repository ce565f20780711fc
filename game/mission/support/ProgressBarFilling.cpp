#include "game/mission/support/ProgressBarFilling.h"

#include "engine/core/Log.h"
#include "game/mission/MissionAnimatorController.h"

void ProgressBarFilling::Describe(engine::TypeBuilder<ProgressBarFilling>& b) {
  b.Field("m_ValueToComplete", &ProgressBarFilling::m_ValueToComplete)
      .Field("image", &ProgressBarFilling::image);
}

float ProgressBarFilling::Progress() const {
  return m_ValueToComplete > 0 ? currentVal_ / static_cast<float>(m_ValueToComplete) : 0.0f;
}

void ProgressBarFilling::OnEnable() {
  currentVal_ = 0;
  if (auto* o = image.Get()) {
    fill_ = o->GetComponent<engine::UiImage>();
    if (!fill_) slider_ = o->GetComponent<engine::Slider>();
    if (!fill_ && !slider_) {
      engine::Log::Warning(
          "[ProgressBarFilling] У объекта в поле \"image\" компонент Image/Slider не найден!",
          &gameObject());
      SetEnabled(false);
      return;
    }
  }
  // The count is checked before the first drawing, which divides by it.
  if (m_ValueToComplete <= 0) {
    engine::Log::Warning(
        "[ProgressBarFilling] Не корректное значение в параметре \"m_ValueToComplete\"",
        &gameObject());
    SetEnabled(false);
    return;
  }
  Draw();
  if (!MissionAnimatorController::Instance()) {
    engine::Log::Warning("[ProgressBarFilling] MissionAnimatorController не найден", &gameObject());
    SetEnabled(false);
    return;
  }
  listener_ = MissionAnimatorController::OnCompleteActionChange().Add(
      [this](int value) { OnCompleteActionChange(value); });
}

void ProgressBarFilling::OnDisable() {
  if (listener_) MissionAnimatorController::OnCompleteActionChange().Remove(listener_);
  listener_ = 0;
}

void ProgressBarFilling::OnCompleteActionChange(int) {
  // A full bar is a finished step: the reset that ends the step must not empty it under the
  // child's eyes. It starts empty again when it is next enabled.
  if (currentVal_ >= static_cast<float>(m_ValueToComplete)) return;
  auto* mission = MissionAnimatorController::Instance();
  currentVal_ = mission ? static_cast<float>(mission->GetParameterValue(CompleteAction)) : 0.0f;
  Draw();
}

void ProgressBarFilling::Draw() {
  if (auto* f = fill_.Get())
    f->SetFillAmount(Progress());
  else if (auto* s = slider_.Get())
    s->SetNormalizedValue(Progress());
}
