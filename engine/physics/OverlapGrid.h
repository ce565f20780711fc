#pragma once
// The overlap pass's broad phase: boxes filed in the cells of a uniform grid, found again by the
// cells a query box covers. Moving a box costs a few cells' lists whatever the scene holds, which
// suits a scene where everything moves; a tree pays for rebalancing instead. Cells are hashed into
// a bucket array sized from the number of boxes, so memory follows the boxes, not the area they
// roam. The cell size follows the boxes' mean size; the few boxes much larger than a cell are
// kept in a list of their own instead of in dozens of cells.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class OverlapGrid {
 public:
  // Items are small non-negative ids, reused after removal.
  void Insert(int32_t id, const b2AABB& box);
  void Move(int32_t id, const b2AABB& box);
  void Remove(int32_t id);
  const b2AABB& BoxOf(int32_t id) const { return items_[static_cast<size_t>(id)].box; }

  // Appends every other item whose box meets the item's own box, each once.
  void Query(int32_t id, std::vector<int32_t>& out);

 private:
  struct Item {
    b2AABB box;
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the cells it is filed in (none when large)
    int32_t largeAt = -1;                      // its place in large_, or -1
    uint32_t seen = 0;                         // Query's mark
    bool live = false;
  };

  Item& At(int32_t id) { return items_[static_cast<size_t>(id)]; }
  int32_t Cell(float v) const;
  std::vector<int32_t>& Bucket(int32_t x, int32_t y);
  static float Extent(const b2AABB& box);
  void File(int32_t id);
  void Unfile(int32_t id);
  // Chooses the cell size and bucket count afresh and files every item again.
  void Rebuild();
  bool NeedsRebuild() const;

  std::vector<Item> items_;
  std::vector<std::vector<int32_t>> buckets_;  // a power of two of them
  std::vector<int32_t> large_;
  float cellSize_ = 0, inverseCell_ = 0;
  float chosenFor_ = 0;   // the mean box size the cell was chosen for
  double extentSum_ = 0;  // of the live items, for the cell size
  int32_t liveCount_ = 0;
  uint32_t queries_ = 0;
};

}  // namespace engine
