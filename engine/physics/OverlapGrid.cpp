#include "engine/physics/OverlapGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A box spanning more cells than this along an axis goes to the large list.
constexpr int32_t kMaxSpan = 4;
// Cell indices are clamped here, so that far-away or enormous boxes cannot overflow them.
constexpr float kCellLimit = 1 << 28;
constexpr size_t kMinBuckets = 64;
// The cell is this many mean box sizes wide, and chosen again once the mean has grown kRegrowAt
// times or shrunk kRegrowAt times from what it was when the cell was chosen.
constexpr float kCellPerExtent = 1;
constexpr float kRegrowAt = 2;
constexpr float kMinCell = 1e-3f;

bool Meet(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x &&
         a.lowerBound.y <= b.upperBound.y && b.lowerBound.y <= a.upperBound.y;
}
}  // namespace

float OverlapGrid::Extent(const b2AABB& box) {
  return std::max(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y);
}

int32_t OverlapGrid::Cell(float v) const {
  float f = std::floor(v * inverseCell_);
  if (!(f > -kCellLimit)) f = -kCellLimit;  // NaN too
  if (f > kCellLimit) f = kCellLimit;
  return static_cast<int32_t>(f);
}

std::vector<int32_t>& OverlapGrid::Bucket(int32_t x, int32_t y) {
  uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
  h ^= h >> 15;
  return buckets_[h & (buckets_.size() - 1)];
}

void OverlapGrid::File(int32_t id) {
  Item& item = At(id);
  int32_t x0 = Cell(item.box.lowerBound.x), x1 = Cell(item.box.upperBound.x);
  int32_t y0 = Cell(item.box.lowerBound.y), y1 = Cell(item.box.upperBound.y);
  if (x1 - x0 >= kMaxSpan || y1 - y0 >= kMaxSpan) {
    item.x0 = item.y0 = 0;
    item.x1 = item.y1 = -1;
    item.largeAt = static_cast<int32_t>(large_.size());
    large_.push_back(id);
    return;
  }
  item.x0 = x0, item.x1 = x1, item.y0 = y0, item.y1 = y1;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) Bucket(x, y).push_back(id);
}

void OverlapGrid::Unfile(int32_t id) {
  Item& item = At(id);
  if (item.largeAt >= 0) {
    int32_t last = large_.back();
    large_[static_cast<size_t>(item.largeAt)] = last;
    At(last).largeAt = item.largeAt;
    large_.pop_back();
    item.largeAt = -1;
    return;
  }
  // One entry per cell filed; two cells may share a bucket, then it holds the id twice.
  for (int32_t y = item.y0; y <= item.y1; ++y)
    for (int32_t x = item.x0; x <= item.x1; ++x) {
      std::vector<int32_t>& bucket = Bucket(x, y);
      auto it = std::find(bucket.begin(), bucket.end(), id);
      *it = bucket.back();
      bucket.pop_back();
    }
}

bool OverlapGrid::NeedsRebuild() const {
  if (buckets_.size() < 2 * static_cast<size_t>(liveCount_)) return true;
  if (liveCount_ == 0) return false;
  float mean = static_cast<float>(extentSum_ / liveCount_);
  return mean > chosenFor_ * kRegrowAt || mean * kRegrowAt < chosenFor_;
}

void OverlapGrid::Rebuild() {
  float mean = liveCount_ > 0 ? static_cast<float>(extentSum_ / liveCount_) : 1.0f;
  if (!std::isfinite(mean)) mean = 1.0f;
  chosenFor_ = mean;
  cellSize_ = std::max(mean * kCellPerExtent, kMinCell);
  inverseCell_ = 1.0f / cellSize_;
  size_t count = kMinBuckets;
  while (count < 4 * static_cast<size_t>(liveCount_)) count *= 2;
  buckets_.assign(count, {});
  large_.clear();
  for (size_t id = 0; id < items_.size(); ++id)
    if (items_[id].live) {
      items_[id].largeAt = -1;
      File(static_cast<int32_t>(id));
    }
}

void OverlapGrid::Insert(int32_t id, const b2AABB& box) {
  if (items_.size() <= static_cast<size_t>(id)) items_.resize(static_cast<size_t>(id) + 1);
  Item& item = At(id);
  item = Item{};
  item.box = box;
  item.live = true;
  ++liveCount_;
  extentSum_ += Extent(box);
  if (NeedsRebuild())
    Rebuild();
  else
    File(id);
}

void OverlapGrid::Move(int32_t id, const b2AABB& box) {
  Item& item = At(id);
  extentSum_ += double(Extent(box)) - Extent(item.box);
  // Mostly a box stays in its cells: then only the box changes.
  bool sameCells = item.largeAt < 0 && Cell(box.lowerBound.x) == item.x0 &&
                   Cell(box.upperBound.x) == item.x1 && Cell(box.lowerBound.y) == item.y0 &&
                   Cell(box.upperBound.y) == item.y1;
  if (sameCells) {
    item.box = box;
    return;
  }
  Unfile(id);
  item.box = box;
  if (NeedsRebuild())
    Rebuild();
  else
    File(id);
}

void OverlapGrid::Remove(int32_t id) {
  Item& item = At(id);
  Unfile(id);
  item.live = false;
  --liveCount_;
  extentSum_ -= Extent(item.box);
  if (liveCount_ == 0) extentSum_ = 0;  // no drift left over from the sums
}

void OverlapGrid::Query(int32_t id, std::vector<int32_t>& out) {
  Item& self = At(id);
  const b2AABB box = self.box;
  if (++queries_ == 0) {  // the marks went round: none may look seen
    for (Item& item : items_) item.seen = 0;
    queries_ = 1;
  }
  uint32_t mark = queries_;
  self.seen = mark;
  auto consider = [&](int32_t other) {
    Item& o = At(other);
    if (o.seen == mark) return;
    o.seen = mark;
    if (Meet(box, o.box)) out.push_back(other);
  };
  if (self.largeAt >= 0) {
    for (size_t other = 0; other < items_.size(); ++other)
      if (items_[other].live) consider(static_cast<int32_t>(other));
    return;
  }
  for (int32_t y = self.y0; y <= self.y1; ++y)
    for (int32_t x = self.x0; x <= self.x1; ++x)
      for (int32_t other : Bucket(x, y)) consider(other);
  for (int32_t other : large_) consider(other);
}

}  // namespace engine
