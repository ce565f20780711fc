/*
 * Drives Papa's skeleton on track 0, looping idle from creation. StartTake finds the instance and
 * runs Take as a routine, which switches animation and facing on a fixed timetable.
 */
#include "game/minigames/airport/PapaSpineAnimationController.h"

namespace Master::Theme02::Mission05 {

void PapaSpineAnimationController::Describe(engine::TypeBuilder<PapaSpineAnimationController>& b) {
  b.Field("idle", &PapaSpineAnimationController::idle)
      .Field("takeSuitcase", &PapaSpineAnimationController::takeSuitcase);
}

void PapaSpineAnimationController::OnCreate() {
  TakeInstance();
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
  Play(idle, true);
}

void PapaSpineAnimationController::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void PapaSpineAnimationController::StartTake() {
  auto* papa = Instance();
  if (!papa || !papa->gameObject().activeInHierarchy()) return;
  // A take still running is stopped first; otherwise two routines would switch the same animation
  // and facing in turn.
  papa->StopRoutine(papa->take_);
  papa->take_ = papa->StartRoutine(papa->Take());
}

void PapaSpineAnimationController::Play(const std::string& animation, bool loop) {
  if (auto* s = skeleton_.Get(); s && s->valid()) s->SetAnimation(0, animation, loop);
}

void PapaSpineAnimationController::Mirror(float scaleX) {
  if (auto* s = skeleton_.Get(); s && s->valid()) s->SetScaleX(scaleX);
}

// Two halves of 0.75 s each, one per facing: the take animation gets 0.5 s, then idle 0.25 s, so
// the whole runs about 1.5 s.
engine::Routine PapaSpineAnimationController::Take() {
  Play(takeSuitcase, false);
  Mirror(-1);
  co_await engine::WaitSeconds(0.5f);
  Play(idle, true);
  co_await engine::WaitSeconds(0.25f);
  Mirror(1);
  Play(takeSuitcase, false);
  co_await engine::WaitSeconds(0.5f);
  Play(idle, true);
  co_await engine::WaitSeconds(0.25f);
  Mirror(-1);
}

}  // namespace Master::Theme02::Mission05
