/*
 * Lists the centres of grid cells laid out evenly around the origin, with x changing fastest.
 */
#include "game/foundation/GridGenerator.h"

namespace GameFoundation {

// Half the grid less half a cell is subtracted: three cells of width 2 give x = -2, 0 and 2.
std::vector<engine::Vec2> GridGenerator::GetGrid(engine::Vec2 scale, engine::Vec2 cells) {
  std::vector<engine::Vec2> out;
  for (int y = 0; y < static_cast<int>(cells.y); ++y)
    for (int x = 0; x < static_cast<int>(cells.x); ++x)
      out.push_back({scale.x * x - (scale.x * cells.x / 2 - scale.x / 2),
                     scale.y * y - (scale.y * cells.y / 2 - scale.y / 2)});
  return out;
}

// Goes layer by layer in y, then z, then x; a zero count on any axis gives an empty list.
std::vector<engine::Vec3> GridGenerator::GetGrid(engine::Vec3 scale, engine::Vec3 cells) {
  std::vector<engine::Vec3> out;
  for (int y = 0; y < static_cast<int>(cells.y); ++y)
    for (int z = 0; z < static_cast<int>(cells.z); ++z)
      for (int x = 0; x < static_cast<int>(cells.x); ++x)
        out.push_back({scale.x * x - (scale.x * cells.x / 2 - scale.x / 2),
                       scale.y * y - (scale.y * cells.y / 2 - scale.y / 2),
                       scale.z * z - (scale.z * cells.z / 2 - scale.z / 2)});
  return out;
}

}  // namespace GameFoundation
