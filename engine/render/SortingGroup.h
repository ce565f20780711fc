#pragma once
// A draw-order group: every renderer below this object sorts together at the group's layer,
// order and depth, and by its own layer, order and depth only among the group's members. Moving
// a dragged item and everything drawn on it to the front takes one change of the group's order.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class SortingGroup : public Component {
 public:
  SortingGroup();
  static void Describe(TypeBuilder<SortingGroup>& b);

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(const std::string& name);
  int sortingLayerIndex() const { return sortingLayer_; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Distinguishes groups with equal layer and order so their members never interleave.
  uint32_t groupId() const { return id_; }

 private:
  std::string sortingLayerName_ = "BackLayer";
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  uint32_t id_;
};

}  // namespace engine
