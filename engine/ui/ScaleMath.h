#pragma once
// How much a canvas authored for a reference resolution is scaled on a given screen.
#include "engine/core/Math.h"

namespace engine {

// match 0 follows the width, 1 the height, values between blend the two in log space, so that a
// screen twice as wide and half as high as the reference keeps scale 1 at match 0.5.
// A reference without area gives 1.
float ScaleForReference(Vec2 screen, Vec2 reference, float match);

}  // namespace engine
