/*
 * Passes named parameter changes and reads to the Animator on the same object. OnCreate looks the
 * Animator up once, and later calls go through that handle. When it is empty, writes do nothing
 * and reads return false or 0, so callers need no check of their own.
 */
#include "game/minigames/snowman/SnowmanController.h"

#include "engine/core/Log.h"

void SnowmanController::Describe(engine::TypeBuilder<SnowmanController>& b) {
  using S = SnowmanController;
  b.Op("Bool_SetToTrue", &S::Bool_SetToTrue)
      .Op("Bool_SetToFalse", &S::Bool_SetToFalse)
      .Op("Bool_SetAllToFalse", &S::Bool_SetAllToFalse)
      .Op("Integer_Increase", &S::Integer_Increase)
      .Op("Integer_Decrease", &S::Integer_Decrease)
      .Op("Integer_Reset", &S::Integer_Reset)
      .Op("Trigger_Set", &S::Trigger_Set)
      .Op("Trigger_Reset", &S::Trigger_Reset);
}

void SnowmanController::OnCreate() {
  animator_ = GetComponent<engine::Animator>();
  if (!animator_) {
    engine::Log::Warning("[SnowmanController] компонент аниматор не найден!", &gameObject());
    // Disabling does not stop direct calls from other components, hence the handle checks below.
    SetEnabled(false);
  }
}

void SnowmanController::Bool_SetToTrue(const std::string& name) {
  if (auto* a = animator_.Get()) a->SetBool(name, true);
}

void SnowmanController::Bool_SetToFalse(const std::string& name) {
  if (auto* a = animator_.Get()) a->SetBool(name, false);
}

bool SnowmanController::GetBool(const std::string& name) const {
  auto* a = animator_.Get();
  return a && a->GetBool(name);
}

void SnowmanController::Bool_SetAllToFalse() {
  auto* a = animator_.Get();
  if (!a) return;
  // Integers and triggers keep their values; just the Bool parameters are listed.
  for (const std::string& name : a->ParameterNames(engine::AnimatorParameterType::Bool))
    a->SetBool(name, false);
}

void SnowmanController::Integer_Increase(const std::string& name) {
  // Read, then written back, with no upper limit: a stored 2 becomes 3.
  Integer_Set(name, GetParameterValue(name) + 1);
}

void SnowmanController::Integer_Decrease(const std::string& name) {
  // There is no floor at zero, so a stored 0 becomes -1.
  Integer_Set(name, GetParameterValue(name) - 1);
}

void SnowmanController::Integer_Reset(const std::string& name) { Integer_Set(name, 0); }

void SnowmanController::Integer_Set(const std::string& name, int value) {
  if (auto* a = animator_.Get()) a->SetInteger(name, value);
}

int SnowmanController::GetParameterValue(const std::string& name) const {
  auto* a = animator_.Get();
  return a ? a->GetInteger(name) : 0;
}

void SnowmanController::Trigger_Set(const std::string& name) {
  if (auto* a = animator_.Get()) a->SetTrigger(name);
}

void SnowmanController::Trigger_Reset(const std::string& name) {
  if (auto* a = animator_.Get()) a->ResetTrigger(name);
}
