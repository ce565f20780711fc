/*
 * Holds one clip and an idle clock that Tick advances until the delay is reached, then hands the
 * clip back.
 */
#include "game/mission/InstructionReminder.h"

#include <cmath>

void InstructionReminder::Remember(Clip instruction) {
  instruction_ = std::move(instruction);
  idle_ = 0;
}

void InstructionReminder::Forget() {
  instruction_.reset();
  idle_ = 0;
}

InstructionReminder::Clip InstructionReminder::Tick(float dt, bool childActed, bool voicePlaying) {
  if (!instruction_ || !(delay_ > 0)) return nullptr;
  if (childActed || voicePlaying) {
    idle_ = 0;
    return nullptr;
  }
  // A non-finite or negative frame time leaves the clock unchanged.
  if (std::isfinite(dt) && dt > 0) idle_ += dt;
  if (idle_ < delay_) return nullptr;
  idle_ = 0;
  return instruction_;
}
