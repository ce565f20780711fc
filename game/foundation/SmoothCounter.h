#pragma once
// A value that moves towards a target by a fixed step per call, with callbacks at its start and
// end.
#include <functional>

namespace GameFoundation {

// A value that moves towards a target by a fixed step per call.
class SmoothCounter {
 public:
  SmoothCounter(float evaluateTime, std::function<void()> callBackOnActivate,
                std::function<void()> callBackOnDeactivate);
  void Set(float to) { Set(Current, to, 0); }
  void Set(float from, float to, float evaluateTime);
  void Evaluate();
  float Current = 0;
  float Target = 0;
  bool IsActive = false;

 private:
  float defaultSteps_;
  float step_ = 0;
  std::function<void()> onActivate_, onDeactivate_;
};

}  // namespace GameFoundation
