/*
 * Settings come from the described fields or from one successful Initialize() call, after which
 * isInitialized refuses further ones. The trigger callbacks compare the other collider with the
 * configured ones through IsMatch() and remove the object through DestroyMeNow(). Contact with the
 * player is handled first on entry and also reports to the mission controller.
 */
#include "game/mission/triggers/SelfDestruct.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/mission/MissionAnimatorController.h"

void SelfDestruct::Describe(engine::TypeBuilder<SelfDestruct>& b) {
  using S = SelfDestruct;
  b.Field("m_DetectingAreaCollider", &S::m_DetectingAreaCollider)
      .Field("m_DetectingColliders", &S::m_DetectingColliders)
      .Field("m_Lifetime", &S::m_Lifetime)
      .Field("m_DetectOnExit", &S::m_DetectOnExit)
      .Field("m_DetectPlayer", &S::m_DetectPlayer);
  b.Op("DestroyMeNow", &S::DestroyMeNow);
}

bool SelfDestruct::FirstInitialization() {
  // The overloads set isInitialized only after their argument check, so a call that throws leaves
  // the object open to another attempt.
  if (!isInitialized) return true;
  engine::Log::Warning("[SelfDestruct] Объект уже инициализирован", &gameObject());
  return false;
}

void SelfDestruct::Initialize(engine::Collider2D* areaCollider2d, bool detectPlayer) {
  if (!FirstInitialization()) return;
  if (!areaCollider2d)
    throw std::invalid_argument("[SelfDestruct](Initialize) значение areaCollider2d = null");
  isInitialized = true;
  m_DetectingAreaCollider = areaCollider2d;
  // The area is something to leave, so matching moves to the exit callback; on entry only the
  // player check remains.
  m_DetectOnExit = true;
  m_DetectPlayer = detectPlayer;
}

void SelfDestruct::Initialize(const std::vector<engine::Collider2D*>& colliders2d,
                              bool detectOnExit, bool detectPlayer) {
  if (!FirstInitialization()) return;
  if (colliders2d.empty())
    throw std::invalid_argument(
        "[SelfDestruct](Initialize) значение colliders null или массив пуст");
  isInitialized = true;
  m_DetectingColliders.assign(colliders2d.begin(), colliders2d.end());
  // IsMatch() skips the collider list while m_Lifetime is positive, so a value left from the
  // fields would disable the colliders just assigned.
  m_Lifetime = 0;
  m_DetectOnExit = detectOnExit;
  m_DetectPlayer = detectPlayer;
}

void SelfDestruct::Initialize(float lifeTime, bool detectPlayer) {
  if (!FirstInitialization()) return;
  if (lifeTime <= 0)
    throw std::invalid_argument(
        "[SelfDestruct](Initialize) значение lifeTime не можеть быть меньше или равно 0");
  isInitialized = true;
  m_Lifetime = lifeTime;
  m_DetectPlayer = detectPlayer;
}

void SelfDestruct::DestroyMeNow() { engine::GameObject::Destroy(&gameObject()); }

bool SelfDestruct::IsMatch(const engine::Collider2D& other) const {
  // The area collider is compared before the lifetime test and therefore matches whatever
  // m_Lifetime holds.
  if (m_DetectingAreaCollider.Get() == &other) return true;
  if (m_Lifetime > 0) return false;
  for (auto& c : m_DetectingColliders)
    if (c.Get() == &other) return true;
  return false;
}

void SelfDestruct::OnTriggerEnter2D(engine::Collider2D& other) {
  // Further contacts can arrive once removal is under way; without this check one item could be
  // counted twice.
  if (gameObject().IsDestroying()) return;
  // Independent of m_DetectOnExit, and the object goes even when there is no mission controller to
  // count it.
  if (m_DetectPlayer && other.gameObject().CompareTag(PlayerTag)) {
    if (auto* mission = MissionAnimatorController::Instance()) {
      mission->Integer_Increase(MissionAnimatorController::AnimatorParameterCompleteAction);
      mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
      mission->PlayAudio_FinishAction();
    }
    DestroyMeNow();
    return;
  }
  // m_DetectOnExit decides which of the two callbacks consults IsMatch(), so a collider acts on
  // entry or on exit, not on both.
  if (!m_DetectOnExit && IsMatch(other)) DestroyMeNow();
}

void SelfDestruct::OnTriggerExit2D(engine::Collider2D& other) {
  if (gameObject().IsDestroying()) return;
  if (m_DetectOnExit && IsMatch(other)) DestroyMeNow();
}
