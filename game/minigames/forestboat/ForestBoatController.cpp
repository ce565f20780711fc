/*
 * Steers the boat between lanes, stops and restarts the river on contact, and sends the boat home
 * at the end. ChangeLine only sets a target position; OnUpdate does the moving, frame by frame,
 * and its goToPosition_ flag blocks further lane changes until the boat arrives. The trigger
 * callbacks leave the boat where it is and act on the scene manager's speed and isGameStart
 * instead. Nothing moves until OnStart has found the animator and stored the start position, from
 * which the edge lanes are measured.
 */
#include "game/minigames/forestboat/ForestBoatController.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/forestboat/ForestBoatSceneManager.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/support/LocalizedVoice.h"

namespace ForestBoat {

void ForestBoatController::Describe(engine::TypeBuilder<ForestBoatController>& b) {
  using C = ForestBoatController;
  b.Field("grandpaAnimation", &C::grandpaAnimation)
      .Field("crashStateName", &C::crashStateName)
      .Field("idleStateName", &C::idleStateName)
      .Field("rowingStateName", &C::rowingStateName)
      .Field("upDetector", &C::upDetector)
      .Field("downDetector", &C::downDetector)
      .Field("voiceWhenHitAhead", &C::voiceWhenHitAhead)
      .Field("sfx_changeLine", &C::sfx_changeLine);
  b.Op("ChangeLine", &C::ChangeLine);
}

// The callback captures this, so OnDisable has to drop the subscription; enabling the object again
// makes a new one.
void ForestBoatController::OnEnable() {
  subscriptions_.Listen(MissionAnimatorController::OnCompleteActionChange(),
                        [this](int value) { OnCompleteActionChange(value); });
}

void ForestBoatController::OnDisable() { subscriptions_.Clear(); }

void ForestBoatController::OnStart() {
  animator_ = GetComponent<engine::Animator>();
  if (!animator_ || !animator_->HasController())
    throw std::runtime_error(
        "[ForestBoatController] Компонент Animator или ссылка на контроллер не найдена");
  playerStartPosition_ = playerTargetPosition_ = transform().position();
  // Reached only when the animator check passed, which is why ChangeLine can use animator_ without
  // testing it.
  isAllowToControl_ = true;
  isSetUp_ = true;
}

void ForestBoatController::OnUpdate() {
  if (!isSetUp_) return;
  float step = kMoveSpeed * engine().time().deltaTime();
  auto p = transform().position();
  if (isAllowToControl_) {
    // Exact comparison works because MoveTowards returns the target itself once it is within one
    // step. With a lane step of 2 and frames of 0.02 s, the boat covers 0.1 a frame and arrives
    // after about 20.
    if (p.y == playerTargetPosition_.y) {
      goToPosition_ = false;
      return;
    }
    auto next = engine::Vec3::MoveTowards(p, playerTargetPosition_, step);
    transform().SetPosition({next.x, next.y, 0});
    goToPosition_ = true;
    return;
  }
  // The last fish is in: home for good.
  engine::Vec3 home = transform().parent() ? transform().parent()->position() : p;
  // The parent's position is read every frame, so a moving parent is followed; without a parent
  // the boat stays where it is.
  auto next = engine::Vec3::MoveTowards(p, home, step);
  transform().SetPosition({next.x, next.y, 0});
  goToPosition_ = true;
}

void ForestBoatController::ChangeLine(bool isUp) {
  auto* manager = ForestBoatSceneManager::instance();
  // Gliding home after the last fish, the boat takes no more commands.
  if (!isSetUp_ || !isAllowToControl_ || goToPosition_ || !manager) return;
  float laneStep = manager->movingStep;
  auto p = transform().position();
  if (isUp) {
    // Lanes are counted from the start height: starting at 0 with a step of 2 they are -2, 0 and
    // 2, so at 2 a move up ends here, with no bump or sound.
    if (p.y == playerStartPosition_.y + laneStep) return;
    if (upDetector && !upDetector->PathClear()) {
      animator_->SetTrigger(animator_parameter_hitUp);
      return;
    }
    playerTargetPosition_ = {p.x, p.y + laneStep, 0};
  } else {
    if (p.y == playerStartPosition_.y - laneStep) return;
    if (downDetector && !downDetector->PathClear()) {
      animator_->SetTrigger(animator_parameter_hitDown);
      return;
    }
    playerTargetPosition_ = {p.x, p.y - laneStep, 0};
  }
  auto* mission = MissionAnimatorController::Instance();
  if (sfx_changeLine && mission) mission->PlayAudio_Sound(sfx_changeLine);
}

void ForestBoatController::Grandpa(const std::string& state, bool isLoop) {
  if (auto* grandpa = grandpaAnimation.Get(); grandpa && !state.empty())
    grandpa->SpineSetAnimation(state, isLoop);
}

void ForestBoatController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag(notDetectedTag)) return;
  if (auto* manager = ForestBoatSceneManager::instance()) {
    manager->SetGameSpeed(0);
    manager->isGameStart = false;
  }
  if (animator_) animator_->SetTrigger(animator_parameter_hitAhead);
  Grandpa(idleStateName, true);
  Grandpa(crashStateName, false);
  // Looked up on the first hit and kept; a lookup that gave nothing is tried again on the next
  // one.
  if (!hitVoice_) hitVoice_ = LocalizedVoiceClip(voiceWhenHitAhead);
  if (auto* mission = MissionAnimatorController::Instance(); mission && hitVoice_)
    mission->PlayAudio_Voice(hitVoice_);
}

void ForestBoatController::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag(notDetectedTag)) return;
  if (auto* manager = ForestBoatSceneManager::instance()) {
    manager->isGameStart = true;
    // The river restarts from its starting speed, so whatever it had gained before the crash is
    // lost.
    manager->SetGameSpeed(manager->startGameSpeed);
  }
  Grandpa(rowingStateName, true);
}

void ForestBoatController::OnCompleteActionChange(int value) {
  auto* manager = ForestBoatSceneManager::instance();
  // Control is not given back until OnStart runs.
  if (manager && value == manager->finish_Fish_count) isAllowToControl_ = false;
}

}  // namespace ForestBoat
