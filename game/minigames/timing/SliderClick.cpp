/*
 * Runs a timing game: a curve over time_ drives two mirrored sliders, and a press is judged by the
 * value reached. A press that counts clears isStartPingPong and raises isResetPingPong_; the next
 * OnUpdate sees the latter and starts Pause, which waits and sets both flags back. The wait is
 * correct_delay after a correct press and 0 after a wrong one.
 */
#include "game/minigames/timing/SliderClick.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/mission/MissionAnimatorController.h"

void SliderClick::Describe(engine::TypeBuilder<SliderClick>& b) {
  using S = SliderClick;
  b.Field("m_UniqueElementID", &S::m_UniqueElementID)
      .Field("correct_length", &S::correct_length)
      .Field("slider_speed", &S::slider_speed)
      .Field("correct_delay", &S::correct_delay)
      .Field("left_slider", &S::left_slider)
      .Field("right_slider", &S::right_slider)
      .Field("targetCollider", &S::targetCollider)
      .Field("m_Camera", &S::m_Camera)
      .Field("m_Acceleration", &S::m_Acceleration);
}

void SliderClick::OnCreate() {
  // The mission controller is looked up on the topmost object of this hierarchy.
  engine::Transform* root = &transform();
  while (root->parent()) root = root->parent();
  m_MissionAnimatorController = root->gameObject().GetComponent<MissionAnimatorController>();
  auto missing = [this](const char* subject) {
    engine::Log::Error("У объекта " + gameObject().name() + " не заполнен параметр " + subject,
                       &gameObject());
  };
  // All three checks run before the object is switched off, so one start logs everything that is
  // missing. The sliders and the tap area may be left empty.
  bool ok = true;
  if (m_UniqueElementID <= 0) {
    missing("UniqueElementID (должен быть больше 0");
    ok = false;
  }
  if (!m_Camera) {
    missing("Camera");
    ok = false;
  }
  if (!m_MissionAnimatorController) {
    missing("MissionAnimatorContoller");
    ok = false;
  }
  checked_ = ok;
  if (!ok) gameObject().SetActive(false);
}

void SliderClick::OnStart() { isStartPingPong = true; }

void SliderClick::OnUpdate() {
  if (!checked_) return;
  if (isStartPingPong) time_ += engine().time().deltaTime();
  // Pause can span several frames; the IsRunning check keeps OnUpdate from starting another on
  // each of them.
  if (isResetPingPong_ && !pause_.IsRunning()) pause_ = StartRoutine(Pause());
  // time_ stands still during a pause, so the sliders hold the pressed value. At slider_speed 0.5,
  // 3 seconds evaluates the curve at 1.5.
  pingpongValue_ = m_Acceleration.Evaluate(slider_speed * time_);
  if (auto* left = left_slider.Get()) left->SetValueWithoutNotify(pingpongValue_);
  if (auto* right = right_slider.Get()) right->SetValueWithoutNotify(1 - pingpongValue_);
  if (isStartPingPong && engine::Input::GetMouseButtonDown(0)) Press();
}

engine::Routine SliderClick::Pause() {
  co_await engine::WaitSeconds(timeForWait_);
  // Cleared so that a later wrong press does not wait for the old delay.
  timeForWait_ = 0;
  isStartPingPong = true;
  isResetPingPong_ = false;
}

bool SliderClick::PressTaken() const {
  auto* camera = m_Camera.Get();
  auto* physics = engine().GetSystem<engine::PhysicsWorld>();
  if (!camera || !physics) return false;
  const auto hits = physics->RaycastFromScreen(*camera, engine::Input::mousePosition());
  // The press counts on the tap area; a game without a tap area takes presses on nothing.
  auto* area = targetCollider.Get();
  if (!area) return hits.empty();
  // A switched-off area refuses the press; it is not treated like a missing one.
  if (!area->isActiveAndEnabled()) return false;
  for (const auto& hit : hits)
    if (hit.collider == area) return true;
  return false;
}

void SliderClick::Press() {
  if (!PressTaken()) return;
  isStartPingPong = false;
  isResetPingPong_ = true;
  auto* mission = m_MissionAnimatorController.Get();
  // Both ends count: with a range of 0.25 to 0.5, a value of 0.5 is correct.
  if (pingpongValue_ >= correct_length.x && pingpongValue_ <= correct_length.y) {
    timeForWait_ = correct_delay;
    // Presses are refused while the area is off, even after the sliders move again.
    if (auto* area = targetCollider.Get()) area->SetEnabled(false);
    if (mission) {
      mission->DraggedElement_SetValue(0);
      mission->ActionElement_SetValue(m_UniqueElementID);
      mission->Bool_SetToTrue(
          std::string(MissionAnimatorController::AnimatorParameterIsCorrectAction) + "_" +
          std::to_string(m_UniqueElementID));
      mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
      mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
      mission->PlayAudio_FinishAction();
    }
    char value[32];
    std::snprintf(value, sizeof value, "%.2f", pingpongValue_);
    engine::Log::Info("[SliderClick] " + gameObject().name() + ": a correct press, value " + value);
  } else if (mission) {
    mission->PlayAudio_VoiceWrongAction();
  }
}
