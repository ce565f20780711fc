/*
 * Flies a gull by one piece of state, destination_: while it is empty the gull patrols the list
 * behind points_, and while it is set the gull heads there and Arrive decides what follows. Taps
 * and two mission events set the destination. After a tap, Feed holds the gull at the feeding
 * point and then sends it to the exit, where it is either moved to the entry point or switched
 * off.
 */
#include "game/minigames/seagull/SeagullControllerAdvanced.h"

#include "engine/core/Engine.h"
#include "game/mission/MissionAnimatorController.h"

void SeagullControllerAdvanced::Describe(engine::TypeBuilder<SeagullControllerAdvanced>& b) {
  using S = SeagullControllerAdvanced;
  b.Field("pointsOverBoat", &S::pointsOverBoat)
      .Field("pointsOverSea", &S::pointsOverSea)
      .Field("transitionPoint", &S::transitionPoint)
      .Field("feedingPoint", &S::feedingPoint)
      .Field("outPointOut", &S::outPointOut)
      .Field("outPointIn", &S::outPointIn)
      .Field("velocity", &S::velocity)
      .Field("scenarioStepToTransit", &S::scenarioStepToTransit)
      .Field("actionCompleteWhaleStep", &S::actionCompleteWhaleStep);
  b.Op("Tap", &S::Tap);
}

// One event for the whole class, created on first use, so a listener can subscribe before a gull
// exists.
engine::Event<>& SeagullControllerAdvanced::OnFeedingPoint() {
  static engine::Event<> event;
  return event;
}

void SeagullControllerAdvanced::OnEnable() {
  subscriptions_
      .Listen(MissionAnimatorController::OnScenarioStepChangeWithIndex(),
              [this](int step) { OnScenarioStep(step); })
      .Listen(MissionAnimatorController::OnCompleteActionChange(),
              [this](int value) { OnCompleteAction(value); });
  // Patrol restarts on the boat list even if the gull had moved out to sea before.
  points_ = &pointsOverBoat;
  if (velocity <= 0) velocity = 1;
}

void SeagullControllerAdvanced::OnDisable() { subscriptions_.Clear(); }

bool SeagullControllerAdvanced::StepTowards(engine::GameObject& goal, float step) {
  auto p = transform().position();
  auto g = goal.transform().position();
  engine::Vec2 here{p.x, p.y}, there{g.x, g.y};
  // Within 0.1 units the gull counts as arrived and is not moved. A step that lands on the goal
  // therefore reports arrival only on the next call.
  if (engine::Vec2::Distance(here, there) <= kArrivalDistance) return true;
  auto next = engine::Vec2::MoveTowards(here, there, step);
  transform().SetPosition({next.x, next.y, 0});
  return false;
}

void SeagullControllerAdvanced::Patrol(float step) {
  auto& list = *points_;
  if (list.empty()) return;
  // The list may have changed under the index (over the sea, fewer points).
  point_ %= static_cast<int>(list.size());
  auto* goal = list[static_cast<size_t>(point_)].Get();
  if (goal && StepTowards(*goal, step)) point_ = (point_ + 1) % static_cast<int>(list.size());
  // An empty slot is passed over, one per frame, so it cannot stall the loop.
  if (!goal) point_ = (point_ + 1) % static_cast<int>(list.size());
}

void SeagullControllerAdvanced::OnUpdate() {
  float step = velocity * engine().time().deltaTime();
  auto* goal = destination_.Get();
  if (!goal) {
    Patrol(step);
    return;
  }
  if (StepTowards(*goal, step)) Arrive();
}

void SeagullControllerAdvanced::Arrive() {
  auto* goal = destination_.Get();
  if (goal == transitionPoint.Get()) {
    // Cleared so that patrol resumes over the list OnScenarioStep chose; a gull without sea points
    // is switched off here instead.
    destination_ = {};
    if (pointsOverSea.empty()) gameObject().SetActive(false);
    return;
  }
  if (goal == feedingPoint.Get()) {
    Feed();
    return;
  }
  // Through the exit: gone for good after the whale, otherwise back in from the other side.
  if (goal != outPointOut.Get() || !outPointOut) return;
  destination_ = {};
  if (isFlyingEnd_) {
    gameObject().SetActive(false);
    return;
  }
  // Without an entry point the gull stays at the exit and flies back to its patrol from there.
  if (auto* in = outPointIn.Get()) {
    auto p = in->transform().position();
    transform().SetPosition({p.x, p.y, 0});
  }
}

// Runs each frame the gull sits at the feeding point, because Arrive leaves destination_ in place.
// The first call announces the feeding and starts the pause; later calls count it down. With
// frames of 0.25 s, four more calls bring it from 1 to 0 and send the gull out, leaving waitTime_
// ready for the next visit.
void SeagullControllerAdvanced::Feed() {
  if (waitTime_ <= 0) {
    if (auto* mission = MissionAnimatorController::Instance())
      mission->Bool_SetToFalse(animator_parameter_CorrectAction);
    OnFeedingPoint().Invoke();
    waitTime_ = kFeedingPause;
    return;
  }
  waitTime_ -= engine().time().deltaTime();
  if (waitTime_ <= 0) HeadFor(outPointOut);
}

void SeagullControllerAdvanced::HeadFor(const engine::Handle<engine::GameObject>& point) {
  destination_ = point;
}

void SeagullControllerAdvanced::Tap() {
  auto* goal = destination_.Get();
  // A tap on a gull already bound for the food or the exit is dropped, so repeated taps do not
  // raise the count again.
  if (goal && (goal == outPointOut.Get() || goal == feedingPoint.Get())) return;
  if (!feedingPoint) return;
  // Set before the count goes up, so a whale step handled during the increase can still replace it
  // with the exit.
  HeadFor(feedingPoint);
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->Bool_SetToTrue(animator_parameter_CorrectAction);
    mission->Integer_Increase(animator_parameter_CompleteAction);
    mission->Trigger_Set(animator_parameter_isActionAny);
    mission->PlayAudio_FinishAction();
  }
}

bool SeagullControllerAdvanced::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void SeagullControllerAdvanced::OnPointer(engine::PointerEventKind kind,
                                          engine::PointerEventData&) {
  if (kind == engine::PointerEventKind::Click) Tap();
}

void SeagullControllerAdvanced::OnScenarioStep(int step) {
  if (step != scenarioStepToTransit) return;
  // The list changes at once, but patrol over it waits until the transition point has been
  // reached.
  if (!pointsOverSea.empty()) points_ = &pointsOverSea;
  HeadFor(transitionPoint);
}

void SeagullControllerAdvanced::OnCompleteAction(int value) {
  if (value != actionCompleteWhaleStep) return;
  // Nothing here lowers this flag again, so the next arrival at the exit switches the gull off.
  isFlyingEnd_ = true;
  HeadFor(outPointOut);
}
