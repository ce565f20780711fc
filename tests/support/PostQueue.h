#pragma once
// A stand-in for the game's scheduler when a local service is tested on its own: posted actions
// wait for Step, which advances a frame of `dt` seconds and runs what is due, never an action
// posted during the same frame.
#include <functional>
#include <vector>

#include "sdk/MainThread.h"

namespace testing_support {

class PostQueue {
 public:
  sdk::PostLater Poster() {
    return [this](float seconds, std::function<void()> action) {
      items_.push_back({now_ + seconds, frame_, std::move(action)});
    };
  }
  // One frame: time moves on by dt, then what is due runs in the order posted.
  void Step(double dt = 1.0 / 60) {
    ++frame_;
    now_ += dt;
    for (size_t i = 0; i < items_.size();) {
      if (items_[i].frame < frame_ && items_[i].due <= now_ + 1e-9) {
        auto action = std::move(items_[i].action);
        items_.erase(items_.begin() + static_cast<long>(i));
        action();
      } else {
        ++i;
      }
    }
  }
  void StepSeconds(double seconds, double dt = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += dt) Step(dt);
  }
  size_t pending() const { return items_.size(); }
  double now() const { return now_; }

 private:
  struct Item {
    double due;
    long frame;
    std::function<void()> action;
  };
  std::vector<Item> items_;
  double now_ = 0;
  long frame_ = 0;
};

}  // namespace testing_support
