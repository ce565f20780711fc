/*
 * Steps a number towards its target once per Evaluate call, after Set has fixed the step and
 * reported the start.
 */
#include "game/foundation/SmoothCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace GameFoundation {

SmoothCounter::SmoothCounter(float evaluateTime, std::function<void()> callBackOnActivate,
                             std::function<void()> callBackOnDeactivate)
    : defaultSteps_(std::max(evaluateTime, 0.1f)),
      onActivate_(std::move(callBackOnActivate)),
      onDeactivate_(std::move(callBackOnDeactivate)) {}

void SmoothCounter::Set(float from, float to, float evaluateTime) {
  Current = from;
  Target = to;
  // Time here counts calls: from 0 to 10 with 5 gives a step of 2.
  step_ = std::fabs(to - from) / (evaluateTime > 0 ? evaluateTime : defaultSteps_);
  IsActive = true;
  if (onActivate_) onActivate_();
}

void SmoothCounter::Evaluate() {
  // Arrival is noticed on the call after it: those five moves end on the sixth call.
  if (Current == Target) {
    IsActive = false;
    if (onDeactivate_) onDeactivate_();
  }
  Current = engine::math::MoveTowards(Current, Target, step_);
}

}  // namespace GameFoundation
