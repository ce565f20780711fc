/*
 * Turns each frame's real duration into running totals and per-frame deltas, and guards the time
 * scale and fixed step that callers set.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

double RealFrameClock::NextFrameDuration() {
  auto now = std::chrono::steady_clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    return 1.0 / 60.0;
  }
  double d = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return d;
}

void Time::SetTimeScale(float scale) {
  // Written as a negation so that NaN, which fails every ordered comparison, is refused too.
  if (!(scale >= 0)) {
    Log::Error("Time scale must be a number of at least 0");
    return;
  }
  timeScale_ = scale;
}

void Time::SetFixedDeltaTime(float step) {
  if (!(step > 0)) {
    Log::Error("The fixed time step must be greater than 0");
    return;
  }
  fixedDeltaTime_ = step;
}

void Time::BeginFrame(double realDuration) {
  ++frameCount_;
  // With 0.0 as the first argument, std::max also turns NaN into 0.
  realDuration = std::max(0.0, realDuration);
  realTime_ += realDuration;
  // Only the deltas are clamped: with the default maximum, a 2 s stall adds 2 to realTime_ but 1/3
  // times the scale to time_.
  unscaledDeltaTime_ = static_cast<float>(std::min<double>(realDuration, maximumDeltaTime_));
  deltaTime_ = paused_ ? 0.0f : unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
}

}  // namespace engine
