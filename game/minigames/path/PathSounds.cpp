/*
 * Listens to a path controller's highest-point event and answers each event with at most one
 * sound, by comparing the current reach with the last one. OnEnable subscribes and OnDisable
 * removes the subscription.
 */
#include "game/minigames/path/PathSounds.h"

#include "game/mission/MissionAnimatorController.h"

void PathSounds::Describe(engine::TypeBuilder<PathSounds>& b) {
  b.Field("pathController", &PathSounds::pathController)
      .Field("pointOnSound", &PathSounds::pointOnSound)
      .Field("pointOffSound", &PathSounds::pointOffSound);
}

void PathSounds::OnEnable() {
  auto* controller = pathController ? pathController.Get() : PathController::instance();
  if (!controller) return;
  listened_ = controller;
  listener_ =
      controller->OnHighestPointUpdate().Add([this](engine::GameObject*) { OnHighestPoint(); });
  // A path already drawn at this moment counts as heard.
  lastReach_ = Reach();
}

void PathSounds::OnDisable() {
  if (auto* controller = listened_.Get(); controller && listener_)
    controller->OnHighestPointUpdate().Remove(listener_);
  listener_ = 0;
  listened_.Reset();
}

int PathSounds::Reach() const {
  auto* controller = listened_.Get();
  if (!controller || controller->lastIndex() < 0) return 0;
  // One number orders all steps: main point 2 gives 300, its side 0 gives 301, main point 3 gives
  // 400. This holds while a main point has fewer than 100 side points.
  return (controller->lastIndex() + 1) * 100 + controller->lastSubIndex() + 1;
}

void PathSounds::OnHighestPoint() {
  const int reach = Reach();
  auto* mission = MissionAnimatorController::Instance();
  // A cleared path is the scenario's to comment on; only single steps sound here.
  if (mission && reach > lastReach_ && pointOnSound) mission->PlayAudio_Sound(pointOnSound);
  if (mission && reach < lastReach_ && reach > 0 && pointOffSound)
    mission->PlayAudio_Sound(pointOffSound);
  lastReach_ = reach;
}
