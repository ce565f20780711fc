/*
 * Turns state names into skeleton animations on track 0, with one looping base state and one-shots
 * that run over it. SpineSetAnimation asks ResolveRequest whether a request is acceptable; an
 * accepted loop goes to SetBaseState, an accepted one-shot through NoLoopStateBlocking to the
 * OneShot routine. current_ keeps the base state to return to, and noLoopStateStop_ turns further
 * one-shots away until the routine's wait ends.
 */
#include "game/characters/SpineCharacterNormalStateController.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

void SpineCharacterNormalStateController::Describe(
    engine::TypeBuilder<SpineCharacterNormalStateController>& b) {
  b.Base<SpineCharacterStateController>();
}

void SpineCharacterNormalStateController::OnStart() { Initialize(); }

void SpineCharacterNormalStateController::OnDisable() {
  // Deactivation ends the one-shot routine before it could lift its block; without this the
  // character would refuse one-shots for the rest of the scene.
  noLoopStateStop_ = false;
}

void SpineCharacterNormalStateController::Initialize() {
  if (isInitialized_) return;
  // Set before the lookup, so a missing skeleton is reported once and not at each request. The
  // methods below test the handle themselves and skip the drawing.
  isInitialized_ = true;
  skeletonAnimation_ = GetComponent<engine::SkeletonAnimation>();
  if (!skeletonAnimation_)
    engine::Log::Error(
        "Character '" + gameObject().name() + "' has no SkeletonAnimation to animate",
        &gameObject());
  current_ = ::SpineAnimationState(std::nullopt, "", false, false);
  noLoopStateStop_ = false;
}

bool SpineCharacterNormalStateController::IsObjectActive() {
  if (!gameObject().activeInHierarchy() || gameObject().IsDestroying()) return false;
  // Requests may come before this controller's own start (a scenario at its first frame).
  Initialize();
  return true;
}

const std::string* SpineCharacterNormalStateController::FindInTable(
    const std::vector<SpineStates>& table, const std::string& stateName) {
  // The first row wins when a name occurs twice. The pointer leads into the table and holds only
  // while the table is unchanged, so callers copy the string at once.
  for (const SpineStates& row : table)
    if (row.stateName == stateName) return &row.originalStateName;
  return nullptr;
}

void SpineCharacterNormalStateController::CheckStateName(const std::string& stateName) {
  if (stateName.empty()) throw std::invalid_argument("Поле stateName не может быть пустым.");
}

void SpineCharacterNormalStateController::ThrowMissingState(const std::string& stateName) const {
  throw std::runtime_error("Не найдено запрашиваемое состояние анимации [" + stateName +
                           "] в списке анимаций \"states\" у объекта [" + gameObject().name() +
                           "]");
}

std::string SpineCharacterNormalStateController::GetExistState(const std::string& stateName) {
  CheckStateName(stateName);
  if (const std::string* found = FindInTable(NormalStates, stateName)) return *found;
  ThrowMissingState(stateName);
}

std::string SpineCharacterNormalStateController::ResolveRequest(
    const std::string& requestedStateName, bool isLoop) {
  // A one-shot needs a base state to return to, so the first accepted request has to be a loop.
  if (!current_.State()) {
    if (!isLoop) {
      engine::Log::Warning("Первое запрашиваемое состояние анимации [" + requestedStateName +
                               "] у объекта [" + gameObject().name() +
                               "] не зациклено! Вызов отклонен.",
                           &gameObject());
      return {};
    }
    return GetExistState(requestedStateName);
  }
  // Tested before the lookup, so a blocked one-shot is dropped quietly even if its name is
  // unknown. Loops pass and can replace a running one-shot.
  if (!isLoop && noLoopStateStop_) return {};
  std::string resolved = GetExistState(requestedStateName);
  // Compares animations, not names: two names mapped to one animation count as the same state, and
  // a repeated name passes if its lookup now gives a different animation.
  if (resolved == *current_.State()) {
    engine::Log::Warning("Запрашиваемое состояние анимации [" + requestedStateName +
                             "] уже запущено! Проверь вызовы состояний в Аниматоре.",
                         &gameObject());
    return {};
  }
  return resolved;
}

void SpineCharacterNormalStateController::SetBaseState(const std::string& resolved,
                                                       const std::string& requestedStateName) {
  // The state is recorded even without a skeleton, so later requests are still checked against it.
  if (auto* skeleton = skeletonAnimation_.Get()) skeleton->SetAnimation(0, resolved, true);
  current_ = ::SpineAnimationState(resolved, requestedStateName, isFlip_, true);
}

float SpineCharacterNormalStateController::AnimationDuration(const std::string& animation) const {
  auto* skeleton = skeletonAnimation_.Get();
  // A missing skeleton or an unknown animation gives 0, and the one-shot's block then asks for no
  // waiting time.
  if (!skeleton) return 0;
  return skeleton->AnimationDuration(animation).value_or(0.0f);
}

void SpineCharacterNormalStateController::SpineSetAnimation(const std::string& requestedStateName,
                                                            bool isLoop) {
  if (!IsObjectActive()) return;
  std::string resolved = ResolveRequest(requestedStateName, isLoop);
  if (resolved.empty()) return;
  if (isLoop) {
    SetBaseState(resolved, requestedStateName);
  } else {
    // OneShot takes the name from this field and not from a parameter, so it must be filled before
    // the call.
    requestedPlayAnimationState_ = resolved;
    NoLoopStateBlocking(AnimationDuration(resolved));
  }
  requestedPlayAnimationState_.clear();
}

void SpineCharacterNormalStateController::NoLoopStateBlocking(float blockTime) {
  if (!IsObjectActive()) return;
  StartRoutine(OneShot(blockTime));
}

engine::Routine SpineCharacterNormalStateController::OneShot(float blockTime) {
  // Copied because SpineSetAnimation clears the field once it has started the routine.
  const std::string oneShot = requestedPlayAnimationState_;
  if (auto* skeleton = skeletonAnimation_.Get()) {
    skeleton->ClearTrack(0);
    skeleton->SetAnimation(0, oneShot, false);
    // The base state is queued with the same time that the block lasts: a 1.5 second one-shot
    // gives the loop a delay of 1.5 and keeps other one-shots out for 1.5 seconds.
    if (current_.State()) skeleton->AddAnimation(0, *current_.State(), true, blockTime);
  }
  noLoopStateStop_ = true;
  co_await engine::WaitSeconds(blockTime);
  noLoopStateStop_ = false;
}

void SpineCharacterNormalStateController::PlayAnimationOnce(const std::string& state) {
  SpineSetAnimation(state, false);
}

void SpineCharacterNormalStateController::SpineFlipX(bool flip) {
  if (!IsObjectActive() || flip == isFlip_) return;
  isFlip_ = flip;
  // The scale becomes exactly 1 or -1, so a different horizontal scale set elsewhere is not kept.
  if (auto* skeleton = skeletonAnimation_.Get()) skeleton->SetScaleX(isFlip_ ? -1.0f : 1.0f);
}

void SpineCharacterNormalStateController::SpineLayer(const std::string& layerName) {
  if (!IsObjectActive()) return;
  if (auto* renderer = skeletonAnimation_.Get()) renderer->SetSortingLayerName(layerName);
}

void SpineCharacterNormalStateController::SpineLayer(const std::string& layerName, int layerOrder) {
  SpineLayer(layerName);
  SpineOrderInLayer(layerOrder);
}

void SpineCharacterNormalStateController::SpineOrderInLayer(int layerOrder) {
  if (!IsObjectActive()) return;
  if (auto* renderer = skeletonAnimation_.Get()) renderer->SetSortingOrder(layerOrder);
}
