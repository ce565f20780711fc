#pragma once
// How the services' local networks answer later: through the scheduler's delayed actions, never
// in the frame that asked (game time does not move within a frame), and not while game time
// stands still.
#include "sdk/MainThread.h"

namespace Main {

sdk::PostLater ServicePost();

}  // namespace Main
