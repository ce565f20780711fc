/*
 * Runs the packing round as a chain of calls on the scene's one machine. StartGame unlocks both
 * suitcases, a drag locks the other one, and a correct landing stores the current suitcase and its
 * plastic and opens the touch area. Each accepted swipe closes that area and moves the animator
 * one roll on; StepComplete opens it for the next. CompletePackSuitcase clears the current pair
 * and frees the other suitcase. The roll count lives in the animator's RollSuitcase parameter,
 * with currentRollIndex_ as its copy.
 */
#include "game/minigames/airport/RollingMachine.h"

#include "engine/core/PointerEventData.h"
#include "game/minigames/airport/LuggagePlace.h"
#include "game/minigames/airport/UIProgress.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/support/MiniGameSupport.h"

namespace Master::Theme02::Mission05 {

namespace {
constexpr const char* kAnyElement = MissionAnimatorController::AnimatorParameterIsActionAnyElement;
constexpr const char* kCompleteAction = MissionAnimatorController::AnimatorParameterCompleteAction;
}  // namespace

void RollingMachine::Describe(engine::TypeBuilder<RollingMachine>& b) {
  using R = RollingMachine;
  b.Field("camera", &R::camera)
      .Field("suitcaseDad", &R::suitcaseDad)
      .Field("suitcaseMom", &R::suitcaseMom)
      .Field("PlasticDad", &R::PlasticDad)
      .Field("PlasticMom", &R::PlasticMom)
      .Field("totalRollIndex", &R::totalRollIndex)
      .Field("sfx_takeSuitcase", &R::sfx_takeSuitcase)
      .Field("sfx_dropSuitcase", &R::sfx_dropSuitcase)
      .Field("sfx_rollPacking", &R::sfx_rollPacking);
}

void RollingMachine::OnCreate() { TakeInstance(); }

void RollingMachine::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void RollingMachine::OnStart() {
  TakeInstance();
  animator_ = GetComponent<engine::Animator>();
  touchArea_ = GetComponent<engine::Collider2D>();
  // Swipes stay off until a suitcase is inside, and both suitcases stay locked until StartGame.
  SetTouchArea(false);
  if (auto* dad = suitcaseDad.Get()) dad->Interactible(false);
  if (auto* mom = suitcaseMom.Get()) mom->Interactible(false);
  currentRollIndex_ = 0;
  currentSuitcase_.Reset();
  currentPlastic_.Reset();
  completeSuitcase_ = 0;
}

engine::Camera* RollingMachine::SceneCamera() {
  auto* m = Instance();
  return m ? m->camera.Get() : nullptr;
}
Suitcase* RollingMachine::GetSuitcaseDad() {
  auto* m = Instance();
  return m ? m->suitcaseDad.Get() : nullptr;
}
Suitcase* RollingMachine::GetSuitcaseMom() {
  auto* m = Instance();
  return m ? m->suitcaseMom.Get() : nullptr;
}

void RollingMachine::SetTouchArea(bool enabled) {
  if (auto* area = touchArea_.Get()) area->SetEnabled(enabled);
}

bool RollingMachine::touchAreaEnabled() const {
  auto* area = touchArea_.Get();
  return area && area->enabled();
}

void RollingMachine::StartGame() {
  if (auto* dad = GetSuitcaseDad()) dad->Interactible(true);
  if (auto* mom = GetSuitcaseMom()) mom->Interactible(true);
}

void RollingMachine::OnBeginDragSuitcase(Suitcase& suitcase) {
  auto* m = Instance();
  if (!m) return;
  // Locking the other suitcase keeps a second one from being dragged in meanwhile. It is unlocked
  // after a wrong drop, or by CompletePackSuitcase once this one is packed.
  Suitcase* other = m->IsDad(suitcase) ? m->suitcaseMom.Get() : m->suitcaseDad.Get();
  if (other) other->Interactible(false);
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Trigger_Set(kAnyElement);
    mission->PlayAudio_Sound(m->sfx_takeSuitcase);
  }
}

// The trigger and the drop sound go out for either outcome; only the returned value tells the
// caller whether the suitcase lies over the packing place.
std::optional<engine::Vec3> RollingMachine::OnDropSuitcase() {
  auto* m = Instance();
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Trigger_Set(kAnyElement);
    if (m) mission->PlayAudio_Sound(m->sfx_dropSuitcase);
  }
  // "No place" is its own answer: a packing place may stand anywhere, the world origin too.
  if (!LuggagePlace::SuitcaseHere()) return std::nullopt;
  return LuggagePlace::Position();
}

void RollingMachine::OnSetSuitCaseOnPosition(Suitcase& suitcase, bool isCorrect) {
  auto* m = Instance();
  if (!m) return;
  // A miss unlocks both suitcases and leaves the rest of the machine's state untouched, so the
  // child can pick either again.
  if (!isCorrect) {
    if (auto* dad = m->suitcaseDad.Get()) dad->Interactible(true);
    if (auto* mom = m->suitcaseMom.Get()) mom->Interactible(true);
    return;
  }
  const bool dad = m->IsDad(suitcase);
  UIProgress::UpdateProgress();
  suitcase.ReadyForPack();
  // Kept until CompletePackSuitcase, which works out from it whose suitcase is leaving and which
  // one to unlock.
  m->currentSuitcase_ = &suitcase;
  m->currentPlastic_ = dad ? m->PlasticDad : m->PlasticMom;
  if (auto* plastic = m->currentPlastic_.Get()) plastic->SetActive(true);
  m->SetTouchArea(true);
  if (auto* a = m->animator_.Get()) a->SetInteger(ActivateSuitcase, dad ? 1 : 2);
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Bool_SetToTrue(dad ? "isCorrectAction_1" : "isCorrectAction_2");
    mission->Integer_Set(kCompleteAction, 1);
  }
}

// Ends one suitcase's turn. The owner is worked out from currentSuitcase_ before the handles are
// reset at the end, because both the take animation and the choice of the suitcase to unlock
// depend on it.
void RollingMachine::CompletePackSuitcase() {
  auto* m = Instance();
  if (!m) return;
  m->SetTouchArea(false);
  auto* current = m->currentSuitcase_.Get();
  const bool dad = current && m->IsDad(*current);
  if (auto* a = m->animator_.Get()) {
    // Back to zero for the next suitcase. BeginSwipe reads its count from this parameter, so
    // currentRollIndex_ itself need not be cleared here.
    a->SetInteger(RollSuitcase, 0);
    a->SetInteger(TakeSuitcase, dad ? 1 : 2);
  }
  if (auto* other = dad ? m->suitcaseMom.Get() : m->suitcaseDad.Get()) other->Interactible(true);
  ++m->completeSuitcase_;
  // Reports 1 after the first packed suitcase and 2 after the second.
  if (auto* mission = MissionAnimatorController::Instance())
    mission->Integer_Set(kCompleteAction, m->completeSuitcase_ < 2 ? 1 : 2);
  if (auto* plastic = m->currentPlastic_.Get()) plastic->SetActive(false);
  m->currentSuitcase_.Reset();
  m->currentPlastic_.Reset();
}

// Reopens the area BeginSwipe closed for an accepted roll; until this is called, presses and
// swipes are ignored.
void RollingMachine::StepComplete() {
  if (auto* m = Instance()) m->SetTouchArea(true);
}

bool RollingMachine::HandlesPointer(engine::PointerEventKind kind) const {
  using K = engine::PointerEventKind;
  return kind == K::Down || kind == K::BeginDrag || kind == K::Drag;
}

void RollingMachine::OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) {
  using K = engine::PointerEventKind;
  if (kind == K::Down) PointerDown(data);
  if (kind == K::BeginDrag) BeginSwipe(data);
  // Drags need no handling: taking them keeps the swipe on the machine.
}

// Gives the scene point under the finger, preferring the hit on the machine; with neither a hit
// nor a camera it falls back to the origin.
engine::Vec2 RollingMachine::HitPoint(const engine::PointerEventData& data) const {
  if (data.currentHit.hit()) return data.currentHit.worldPosition.xy();
  // A finger already off the machine: where it is on the scene's plane.
  if (auto* c = camera.Get()) return MiniGameSupport::ScreenToScenePoint(*c, data.position).xy();
  return {};
}

void RollingMachine::PointerDown(const engine::PointerEventData& data) {
  if (!touchAreaEnabled()) return;
  // The press is the reference from which BeginSwipe measures the direction, so it has to be
  // stored before the drag begins.
  startPoint_ = HitPoint(data);
  if (auto* mission = MissionAnimatorController::Instance()) mission->Trigger_Set(kAnyElement);
}

// Judges a swipe at the moment the drag begins, by the sign of its horizontal movement alone.
// Pressed at x = 3 and begun at x = 2.6, delta_ is 0.4, which counts as leftward; a purely
// vertical swipe gives 0 and is refused.
void RollingMachine::BeginSwipe(const engine::PointerEventData& data) {
  if (!touchAreaEnabled()) return;
  if (auto* mission = MissionAnimatorController::Instance())
    mission->PlayAudio_Sound(sfx_rollPacking);
  // Closed at once so that no second swipe can start during the roll; a refused swipe reopens it
  // below.
  SetTouchArea(false);
  beginDragPoint_ = HitPoint(data);
  delta_ = startPoint_.x - beginDragPoint_.x;
  auto* a = animator_.Get();
  currentRollIndex_ = a ? a->GetInteger(RollSuitcase) : currentRollIndex_;
  const bool leftward = delta_ > 0;
  const bool rightward = delta_ < 0;
  // Even counts want a leftward swipe, odd ones a rightward. With totalRollIndex at 5 the counts 0
  // to 4 go left, right, left, right, left, and at 5 the next check refuses more.
  const bool wanted = currentRollIndex_ % 2 == 0 ? leftward : rightward;
  // A wrapped suitcase takes no further roll: the bar never runs past full.
  if (!wanted || currentRollIndex_ >= totalRollIndex) {
    SetTouchArea(true);
    return;
  }
  if (a) a->SetTrigger(Roll);
  ++currentRollIndex_;
  if (a) a->SetInteger(RollSuitcase, currentRollIndex_);
  UIProgress::UpdateProgress(static_cast<float>(currentRollIndex_),
                             static_cast<float>(totalRollIndex));
}

}  // namespace Master::Theme02::Mission05
