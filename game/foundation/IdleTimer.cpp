/*
 * Adds up quiet frame time and fires when the delay is reached, dropping any time beyond it.
 */
#include "game/foundation/IdleTimer.h"

#include <cmath>

namespace GameFoundation {

bool IdleTimer::Tick(float dt, bool busy) {
  if (busy) {
    idle_ = 0;
    return false;
  }
  if (!(delay_ > 0)) return false;
  if (std::isfinite(dt) && dt > 0) idle_ += dt;
  if (idle_ < delay_) return false;
  idle_ = 0;
  return true;
}

}  // namespace GameFoundation
