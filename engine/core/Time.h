#pragma once
// Game time (scaled, stops while paused), real time, frame duration and count, the target frame
// rate and the fixed physics step. The engine advances it from a frame clock once per frame.
#include <chrono>
#include <memory>

namespace engine {

// Where frame durations come from: the wall clock in a window, a fixed step when headless.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Seconds since the previous call (the first call returns the nominal frame).
  virtual double NextFrameDuration() = 0;
  virtual bool deterministic() const = 0;
};

class VirtualFrameClock : public FrameClock {
 public:
  explicit VirtualFrameClock(double step = 1.0 / 60.0) : step_(step) {}
  double NextFrameDuration() override { return step_; }
  bool deterministic() const override { return true; }

 private:
  double step_;
};

class RealFrameClock : public FrameClock {
 public:
  double NextFrameDuration() override;
  bool deterministic() const override { return false; }

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
};

class Time {
 public:
  // Game time: scaled, frozen while paused.
  float time() const { return static_cast<float>(time_); }
  double timeAsDouble() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  // Real time since start-up, unaffected by scale and pause.
  float unscaledTime() const { return static_cast<float>(realTime_); }
  double realtimeSinceStartup() const { return realTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  long long frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale);
  bool paused() const { return paused_; }

  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step);
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // Frames longer than this are clamped so a stall does not fast-forward the game.
  float maximumDeltaTime() const { return maximumDeltaTime_; }

 private:
  friend class Engine;
  void BeginFrame(double realDuration);
  void SetPaused(bool paused) { paused_ = paused; }

  double time_ = 0;
  double realTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  long long frameCount_ = 0;
  float timeScale_ = 1;
  bool paused_ = false;
  float fixedDeltaTime_ = 1.0f / 60.0f;
  int targetFrameRate_ = -1;
  float maximumDeltaTime_ = 1.0f / 3.0f;
};

}  // namespace engine
