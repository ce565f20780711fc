/*
 * Keeps a group's layer name and its index in step, whether they come from content or from a call
 * at run time. Both routes go through the SortingLayerField helpers, and each constructed group
 * takes a fresh id.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayerField.h"

namespace engine {

namespace {
uint32_t NextGroupId() {
  static uint32_t next = 0;
  return ++next;
}
}  // namespace

SortingGroup::SortingGroup() : id_(NextGroupId()) {}

void SortingGroup::Describe(TypeBuilder<SortingGroup>& b) {
  // A custom field, because one name in content fills two members: the name and its index.
  b.CustomField("sortingLayerName",
                [](SortingGroup& g, const Json& j, LoadContext& ctx, const std::string& path) {
                  return ReadSortingLayer(j, g.sortingLayerName_, g.sortingLayer_, ctx, path);
                });
  b.Field("sortingOrder", &SortingGroup::sortingOrder_);
  b.Op("SetSortingOrder", &SortingGroup::SetSortingOrder);
  b.Op("SetSortingLayerName", &SortingGroup::SetSortingLayerName);
}

void SortingGroup::SetSortingLayerName(const std::string& name) {
  AssignSortingLayer(name, sortingLayerName_, sortingLayer_, gameObject());
}

}  // namespace engine
