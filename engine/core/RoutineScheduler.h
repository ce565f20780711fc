#pragma once
// Steps every running routine once per frame, after the per-frame callbacks.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class Time;
class RoutineScheduler;

struct RoutineState {
  Routine::Handle coroutine;
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  std::weak_ptr<void> ownerLife;
  bool running = false;  // inside a resume right now
  bool done = false;
  std::weak_ptr<RoutineState> parent;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  // Registers the routine and runs its first step now.
  std::shared_ptr<RoutineState> Start(Component& owner, Routine routine);
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopAllOf(const Component& owner);
  void Step();
  size_t runningCount() const;
  const Time& time() const { return time_; }

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(RoutineState& state);
  bool Ready(const RoutineState& state) const;
  const Time& time_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
