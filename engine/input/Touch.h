#pragma once
// A pressed pointer as the per-frame touch poll reports it.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  // the pointer id; stable from Began to Ended
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 deltaPosition;  // movement since the previous frame (zero when it began)
};

const char* TouchPhaseName(TouchPhase phase);

}  // namespace engine
