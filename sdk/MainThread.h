#pragma once
// How a local service answers later, as a real network does: the caller gives a poster that runs
// an action on the main thread no sooner than the given seconds from now and never in the frame
// that posted it. The game posts through its scheduler; tests post into a queue they step.
#include <functional>

namespace sdk {

using PostLater = std::function<void(float seconds, std::function<void()> action)>;

}  // namespace sdk
