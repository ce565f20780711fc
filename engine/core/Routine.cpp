/*
 * Moves ownership of coroutine frames and implements the awaiters that suspend them. A suspension
 * leaves a RoutineWait in the promise of the waiting routine, which the scheduler reads to decide
 * when to resume it. The wait functions at the end only fill in such a record; the clock is read
 * when the coroutine suspends.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// Returning false lets the parent carry on at once, so a child that ends in its first step costs
// no frame. Otherwise the scheduler owns the child's frame and the parent waits for its done flag.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  RoutineState* state = parent.promise().state;
  if (!state || !state->scheduler || !state->owner) return false;
  auto childState = state->scheduler->Start(*state->owner, std::move(child));
  if (!childState || childState->done) return false;  // finished in its first step
  childState->parent = std::weak_ptr<RoutineState>();
  parent.promise().wait = RoutineWait{};
  parent.promise().wait.kind = WaitKind::Child;
  parent.promise().wait.child = childState;
  parent.promise().wait.suspendFrame = state->scheduler->time().frameCount();
  return true;
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineWait w = wait;
  if (RoutineState* state = h.promise().state; state && state->scheduler) {
    const Time& t = state->scheduler->time();
    w.suspendFrame = t.frameCount();
    // Until now the field held a duration; here it becomes a deadline: 0.5 seconds awaited at game
    // time 12 gives 12.5.
    if (w.kind == WaitKind::GameSeconds) w.until += t.timeAsDouble();
    if (w.kind == WaitKind::RealSeconds) w.until += t.realtimeSinceStartup();
  }
  h.promise().wait = std::move(w);
}
}  // namespace detail

detail::WaitAwaiter NextFrame() { return {RoutineWait{WaitKind::Frame, 0, 0, {}, {}}}; }

detail::WaitAwaiter WaitSeconds(float seconds) {
  return {RoutineWait{WaitKind::GameSeconds, seconds > 0 ? seconds : 0.0, 0, {}, {}}};
}

detail::WaitAwaiter WaitRealSeconds(float seconds) {
  return {RoutineWait{WaitKind::RealSeconds, seconds > 0 ? seconds : 0.0, 0, {}, {}}};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {RoutineWait{WaitKind::Condition, 0, 0, std::move(condition), {}}};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace engine
