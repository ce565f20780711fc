/*
 * Tap() raises fill_, OnUpdate() lowers it, and a full gauge runs Succeed(), which reports to the
 * mission controller and resets. Changes go through SetFill() to keep fill_ and the image in step.
 * While image_ is empty, Tap() and OnUpdate() do nothing.
 */
#include "game/mission/triggers/TappingControl.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "game/mission/MissionAnimatorController.h"

void TappingControl::Describe(engine::TypeBuilder<TappingControl>& b) {
  using T = TappingControl;
  b.Field("m_DefaultFill", &T::m_DefaultFill)
      .Field("m_IncreaseFillValue", &T::m_IncreaseFillValue)
      .Field("m_DecreaseFillValue", &T::m_DecreaseFillValue);
  b.Op("Tap", &T::Tap).Op("ResetToDefault", &T::ResetToDefault);
}

void TappingControl::OnStart() {
  image_ = GetComponent<engine::UiImage>();
  if (!image_ || image_->type() != engine::ImageType::Filled)
    throw std::runtime_error("Не корректная настройка компонента Image у объкта \"" +
                             gameObject().name() + "\". Image Type должен быть \"Filled\"");
  ResetToDefault();
}

float TappingControl::fill() const { return fill_; }

void TappingControl::SetFill(float value) {
  fill_ = value;
  if (auto* image = image_.Get()) image->SetFillAmount(fill_);
}

void TappingControl::ResetToDefault() {
  SetFill(m_DefaultFill);
  uniqueElementNumberCall_ = 0;
}

void TappingControl::Tap(int uniqueElementNumber) {
  // A gauge whose image is not a fill image stays out of the game.
  if (!image_) return;
  uniqueElementNumberCall_ = uniqueElementNumber;
  // The clamp yields exactly 1.0f at the top, which makes the equality test below dependable: 0.95
  // plus 0.1 gives 1, not 1.05. m_DefaultFill must not exceed 1, since std::clamp needs ordered
  // bounds.
  SetFill(std::clamp(fill_ + m_IncreaseFillValue, m_DefaultFill, 1.0f));
  if (fill_ == 1.0f) Succeed();
}

void TappingControl::Succeed() {
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Bool_SetToTrue(
        std::string(MissionAnimatorController::AnimatorParameterIsCorrectAction) + "_" +
        std::to_string(uniqueElementNumberCall_));
    mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
  }
  // Must come last, because it zeroes the element number used in the parameter name above.
  ResetToDefault();
}

void TappingControl::OnUpdate() {
  if (!image_ || fill_ == 1.0f || fill_ == m_DefaultFill) return;
  // The loss is proportional to the current fill: at 0.5 with a rate of 0.1, a 0.02 second frame
  // takes off 0.001. A step that lands below the resting fill is corrected on the next update.
  if (fill_ > m_DefaultFill)
    SetFill(fill_ - fill_ * m_DecreaseFillValue * engine().time().deltaTime());
  else
    SetFill(m_DefaultFill);
}
