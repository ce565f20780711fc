#include "game/services/ServicePost.h"

#include <algorithm>

#include "game/foundation/RuntimeUpdate.h"

namespace Main {

namespace {
// Any positive delay is due on a later frame at the earliest.
constexpr float kNextFrame = 0.001f;
}  // namespace

sdk::PostLater ServicePost() {
  return [](float seconds, std::function<void()> action) {
    GameFoundation::RuntimeUpdate::DelayedAction(std::max(seconds, kNextFrame), std::move(action));
  };
}

}  // namespace Main
