#pragma once
// Cell centres of a grid, for laying items out in rows.
#include <vector>

#include "engine/core/Math.h"

namespace GameFoundation {

class GridGenerator {
 public:
  // Centres of cells.x * cells.y cells of size scale, centred on the origin, row by row.
  static std::vector<engine::Vec2> GetGrid(engine::Vec2 scale, engine::Vec2 cells);
  static std::vector<engine::Vec3> GetGrid(engine::Vec3 scale, engine::Vec3 cells);
};

}  // namespace GameFoundation
