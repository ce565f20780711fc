/*
 * Runs coroutines on behalf of components. Start takes over the coroutine frame, lists its state
 * and runs it to its first wait; Step then goes over the list, asks Ready about each wait and
 * resumes the routines that are due. Completion, error, stop and a lost owner all end in Finish,
 * which marks the state done; the list entry itself stays until the end of a Step.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  // The states hold bare coroutine handles, which free nothing by themselves.
  for (auto& r : routines_) {
    r->done = true;
    if (r->coroutine && !r->running) {
      r->coroutine.destroy();
      r->coroutine = nullptr;
    }
  }
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return nullptr;
  auto state = std::make_shared<RoutineState>();
  state->coroutine = routine.Release();
  state->scheduler = this;
  state->owner = &owner;
  state->ownerLife = owner.lifetime();
  state->coroutine.promise().state = state.get();
  // Listed before the first step, so StopAllOf already finds it if that step stops its owner's
  // routines.
  routines_.push_back(state);
  Resume(state);
  return state;
}

void RoutineScheduler::Finish(RoutineState& state) {
  state.done = true;
  // Stopping a parent also stops the child it awaits, and so on down the chain.
  if (auto child = state.coroutine ? state.coroutine.promise().wait.child : nullptr)
    if (!child->done) Stop(child);
  // A frame must not be destroyed while it executes; in that case Resume calls Finish again once
  // control returns.
  if (state.coroutine && !state.running) {
    state.coroutine.destroy();
    state.coroutine = nullptr;
  }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->done) return;
  Finish(*state);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto state = routines_[i];
    if (state->owner == &owner && !state->done) Stop(state);
  }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  auto keep = state;  // the routine may stop itself or start others while it runs
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  auto& promise = state->coroutine.promise();
  if (promise.error) {
    std::exception_ptr error = promise.error;
    promise.error = nullptr;
    const char* what = "unknown error";
    std::string message;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      message = e.what();
      what = message.c_str();
    } catch (...) {
    }
    // The owner is a raw pointer, usable only while ownerLife has not expired.
    if (!state->ownerLife.expired()) Engine::ReportCallbackError(*state->owner, "routine", what);
    Finish(*state);
    return;
  }
  if (state->done || state->coroutine.done()) Finish(*state);
}

bool RoutineScheduler::Ready(const RoutineState& state) const {
  const RoutineWait& w = state.coroutine.promise().wait;
  bool laterFrame = time_.frameCount() > w.suspendFrame;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::Frame:
      return laterFrame;
    case WaitKind::GameSeconds:
      return laterFrame && time_.timeAsDouble() >= w.until - 1e-9;
    case WaitKind::RealSeconds:
      return laterFrame && time_.realtimeSinceStartup() >= w.until - 1e-9;
    case WaitKind::Condition:
      return laterFrame && (!w.condition || w.condition());
    // No later-frame test is needed: a child is listed after its parent, so one that ends during a
    // Step is noticed on the next.
    case WaitKind::Child:
      return !w.child || w.child->done;
  }
  return true;
}

void RoutineScheduler::Step() {
  // Routines started during this pass have already run their first step and wait for the next
  // pass. Entries are copied out below because starting one can reallocate the list.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    auto state = routines_[i];
    if (state->done) continue;
    if (state->ownerLife.expired()) {
      Finish(*state);
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(*state);
    } catch (const std::exception& e) {
      Engine::ReportCallbackError(*state->owner, "routine condition", e.what());
      Finish(*state);
      continue;
    }
    if (ready) Resume(state);
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

size_t RoutineScheduler::runningCount() const {
  return std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; });
}

}  // namespace engine
