#pragma once
// The visible part of a filled image: a convex-or-fan polygon in normalised rectangle coordinates
// ((0, 0) the lower left corner, (1, 1) the upper right). The same points serve as positions
// (mapped onto the image's rectangle) and as picture coordinates, so the picture is cut, never
// squeezed.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where the fill starts. Horizontal uses Left/Right, vertical Bottom/Top, radial all four (the
// direction from the centre at which the sweep begins).
enum class FillOrigin { Bottom, Right, Top, Left };

// A triangle fan: points[0] with each consecutive pair. Empty when nothing is filled.
std::vector<Vec2> FillPolygon(FillMethod method, FillOrigin origin, float amount, bool clockwise);

// The area of a fan in normalised units (1 is the whole rectangle).
float FanArea(const std::vector<Vec2>& fan);

}  // namespace engine
