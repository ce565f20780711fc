/*
 * Screens the suitcases one at a time from OnUpdate, which acts as a small state machine. With no
 * current suitcase it fetches the next; then the suitcase rides to the stop point, waits in
 * StayInside, and leaves through RideOut once moveToEnd_ is set. Taps arrive separately through
 * OnPointer and change the score, isClicked_ and the wait timer, which StayInside reads on later
 * frames. The score is compared with actionsToComplete when the belt restarts and again when the
 * suitcase has left.
 */
#include "game/minigames/airport/SecurityMachine.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/airport/BeltController.h"
#include "game/mission/MissionAnimatorController.h"

namespace Master::Theme02::Mission05 {

namespace {
using GameFoundation::Probabilities;
// Distance at which a point counts as reached.
constexpr float kArrived = 0.1f;
constexpr const char* kCompleteAction = MissionAnimatorController::AnimatorParameterCompleteAction;
}  // namespace

void SecurityMachine::Describe(engine::TypeBuilder<SecurityMachine>& b) {
  using S = SecurityMachine;
  b.Field("actionsToComplete", &S::actionsToComplete)
      .Field("suitcases", &S::suitcases)
      .Field("startPoint", &S::startPoint)
      .Field("stopPoint", &S::stopPoint)
      .Field("endPoint", &S::endPoint)
      .Field("speed", &S::speed)
      .Field("waitTime", &S::waitTime);
}

void SecurityMachine::OnCreate() { TakeInstance(); }

void SecurityMachine::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void SecurityMachine::OnStart() {
  TakeInstance();
  animator_ = GetComponent<engine::Animator>();
  touchArea_ = GetComponent<engine::Collider2D>();
  SetTouchArea(false);
  waitTimeCount_ = 0;
  index_ = -1;
  actionCount_ = 0;
  screenedSuitcases_.clear();
  for (auto& s : suitcases) {
    auto* object = s.Get();
    auto* screened = object ? object->GetComponent<SuitcaseScreened>() : nullptr;
    // Entries without a SuitcaseScreened are dropped, so length_ and index_ count just the usable
    // ones.
    if (!screened) continue;
    screenedSuitcases_.emplace_back(screened);
    object->transform().SetPosition(PointOf(startPoint));
  }
  length_ = static_cast<int>(screenedSuitcases_.size());
  currentSuitcase_.Reset();
  moveToEnd_ = isGameStart_ = isClicked_ = isBottle_ = false;
}

// A marker that isn't set falls back to the machine's own position.
engine::Vec3 SecurityMachine::PointOf(const engine::Handle<engine::GameObject>& marker) const {
  auto* m = marker.Get();
  return m ? m->transform().position() : transform().position();
}

void SecurityMachine::SetTouchArea(bool enabled) {
  if (auto* area = touchArea_.Get()) area->SetEnabled(enabled);
}

bool SecurityMachine::touchAreaEnabled() const {
  auto* area = touchArea_.Get();
  return area && area->enabled();
}

void SecurityMachine::StartGame() {
  auto* m = Instance();
  if (!m) return;
  BeltController::StartBelt(BeltController::BeltPhase::Start);
  // The round begins at a random suitcase and then goes through the list in order; -1 marks an
  // empty list, which OnUpdate never indexes.
  m->index_ = m->length_ > 0 ? Probabilities::GetRndBetween(0, m->length_) : -1;
  m->isGameStart_ = true;
}

void SecurityMachine::EndGame() {
  auto* m = Instance();
  if (!m) return;
  m->isGameStart_ = false;
  m->SetTouchArea(false);
  if (auto* mission = MissionAnimatorController::Instance())
    mission->Bool_SetToTrue("isCorrectAction_1");
}

void SecurityMachine::AddPoint(int change) {
  // A penalty at zero leaves the count at zero, so early mistakes build up no debt.
  actionCount_ = std::max(0, actionCount_ + change);
  if (auto* mission = MissionAnimatorController::Instance())
    mission->Integer_Set(kCompleteAction, actionCount_);
}

void SecurityMachine::Light(const char* trigger) {
  if (auto* a = animator_.Get()) a->SetTrigger(trigger);
}

void SecurityMachine::NextSuitcase() {
  auto* next = screenedSuitcases_[static_cast<size_t>(index_)].Get();
  if (!next) return;
  // After a suitcase without a bottle the next one always has one; the first one too.
  isBottle_ = isBottle_ ? Probabilities::IsLucky(0.5f) : true;
  next->Activate(isBottle_);
  // The suitcase's own answer replaces the request, and scoring and the next draw both go by it.
  isBottle_ = next->IsBottle();
  currentSuitcase_ = next;
  // Wraps round: with three suitcases, index 2 is followed by 0.
  index_ = (index_ + 1) % length_;
  isClicked_ = false;
}

void SecurityMachine::OnUpdate() {
  if (!isGameStart_ || length_ == 0) return;
  if (!currentSuitcase_) NextSuitcase();
  auto* current = currentSuitcase_.Get();
  if (!current) return;
  const float frameTime = engine().time().deltaTime();
  if (moveToEnd_) {
    RideOut(speed * frameTime);
    return;
  }
  auto& t = current->transform();
  const engine::Vec3 stop = PointOf(stopPoint);
  if (engine::Vec2::Distance(t.position().xy(), stop.xy()) > kArrived) {
    // Moves in x and y only and keeps z, so the suitcase's depth doesn't change on the way.
    t.SetPosition({engine::Vec2::MoveTowards(t.position().xy(), stop.xy(), speed * frameTime),
                   t.position().z});
    return;
  }
  StayInside(frameTime);
}

// Needs a current suitcase, which OnUpdate has checked. On arrival the suitcase is parked at the
// start point and released, so the next frame fetches another unless the game has ended.
void SecurityMachine::RideOut(float step) {
  auto* current = currentSuitcase_.Get();
  auto& t = current->transform();
  const engine::Vec3 end = PointOf(endPoint);
  t.SetPosition({engine::Vec2::MoveTowards(t.position().xy(), end.xy(), step), t.position().z});
  if (engine::Vec2::Distance(t.position().xy(), end.xy()) > kArrived) return;
  moveToEnd_ = false;
  t.SetPosition(PointOf(startPoint));
  current->Deactivate();
  currentSuitcase_.Reset();
  // A suitcase adds at most one point and the check follows each ride, so a positive target can't
  // be jumped over.
  if (actionCount_ == actionsToComplete) EndGame();
}

// Times the stop. With waitTime at 3, taps count until 3 s; then a suitcase that was tapped or has
// no bottle leaves, while an untouched bottle stays until 4 s.
void SecurityMachine::StayInside(float frameTime) {
  waitTimeCount_ += frameTime;
  if (waitTimeCount_ < waitTime) {
    // The closed touch area marks the first frame inside, so the belt is stopped once per stop and
    // not on each frame.
    if (!touchAreaEnabled()) {
      BeltController::StopBelt();
      SetTouchArea(true);
    }
    return;
  }
  if (touchAreaEnabled()) {
    SetTouchArea(false);
    const bool bottle = currentSuitcase_->MissedBottle();
    if (bottle && !isClicked_) Light(animator_RedLight);
  }
  if (!isBottle_ || isClicked_) {
    // Cleared before the ride out, so the next suitcase starts its wait from zero.
    waitTimeCount_ = 0;
    moveToEnd_ = true;
    // A clean suitcase let through is a right answer too.
    if (!isClicked_) {
      AddPoint(+1);
      Light(animator_GreenLight);
    }
    SendOn();
    return;
  }
  // A bottle nobody took: it shows a second longer, then costs a point.
  if (waitTimeCount_ < waitTime + 1) return;
  moveToEnd_ = true;
  waitTimeCount_ = 0;
  AddPoint(-1);
  SendOn();
}

// Call it after the points are settled: it reads the score to choose between stopping the belt for
// good and carrying on.
void SecurityMachine::SendOn() {
  BeltController::StartBelt(actionCount_ == actionsToComplete
                                ? BeltController::BeltPhase::Stop
                                : BeltController::BeltPhase::Continue);
}

bool SecurityMachine::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Down;
}

void SecurityMachine::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  auto* current = currentSuitcase_.Get();
  // One tap counts per suitcase; the area can stay open after it, so isClicked_ blocks the rest.
  if (!touchAreaEnabled() || !current || isClicked_) return;
  if (isBottle_) {
    AddPoint(+1);
    Light(animator_GreenLight);
    // Leaves one second from the tap, whenever it came: with waitTime at 3 the timer becomes 2,
    // whether it stood at 0.5 or at 2.8. A wrong tap leaves the timer alone.
    waitTimeCount_ = waitTime - 1;
  } else {
    AddPoint(-1);
    Light(animator_RedLight);
  }
  current->TakeBottle();
  isClicked_ = true;
}

}  // namespace Master::Theme02::Mission05
