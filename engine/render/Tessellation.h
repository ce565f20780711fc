#pragma once
// Shapes as triangles for drawing through a graphics card: the edge of a rectangle, a rounded
// rectangle, an ellipse or a polygon as a closed contour in local units, the contour of its
// outline's inner edge, and the triangles that fill a contour. Worked out once per shape and
// kept by the hardware backend; only the transform changes from frame to frame.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct ShapeMesh {
  std::vector<Vec2> outer;     // the shape's edge, counter-clockwise
  std::vector<Vec2> inner;     // the outline's inner edge, point for point with outer (outlined)
  std::vector<uint32_t> fill;  // triangles over the points of the filled contour
  // The fill covers `inner` when the shape is outlined, `outer` otherwise.
};

// How many straight pieces a quarter of an ellipse or a rounded corner needs so that it stays
// within a tenth of a pixel of the true curve at `pixelsPerUnit`; rounded up to a power of two
// so that shapes drawn at nearby sizes share one mesh.
int QuarterSegments(float radiusLocal, float pixelsPerUnit);

// The mesh of a shape with `segments` pieces per quarter curve. Polygons of any winding that do
// not cross themselves are cut into triangles by their ears.
ShapeMesh TessellateShape(const ShapeDraw& shape, int segments);

// Triangles over a simple polygon (indices into it), whatever its winding.
std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& points);

}  // namespace engine
