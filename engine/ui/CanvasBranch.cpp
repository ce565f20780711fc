/*
 * Flattens the hierarchy under a canvas with a depth-first walk that fills a node list and three
 * component pools together. Each node holds index ranges into those pools, so Update must empty
 * them all before a new walk. Groups above the top are gathered apart, and EffectAbove folds them
 * afresh on each call.
 */
#include "engine/ui/CanvasBranch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Appends the object's components of one kind and returns where they end.
template <class T>
uint32_t AppendComponents(const GameObject& object, std::vector<T*>& pool) {
  for (T* c : object.GetComponents<T>()) pool.push_back(c);
  return static_cast<uint32_t>(pool.size());
}

}  // namespace

bool CanvasBranch::Update(GameObject& top) {
  Key now{GameObject::treeVersion(), Component::stateVersion()};
  // Before the first walk the stored key is all zeros and could equal the current versions, so
  // walked_ has to be tested too.
  if (walked_ && now == walkedFrom_) return false;
  nodes_.clear();
  canvasGroups_.clear();
  layoutGroups_.clear();
  graphics_.clear();
  Walk(top, -1);
  groupsAbove_.clear();
  groupsAboveEnds_.clear();
  std::vector<const GameObject*> above;
  for (const Transform* t = top.transform().parent(); t; t = t->parent())
    above.push_back(&t->gameObject());
  // Read backwards to put the outermost object first. Two groups on the root, none on the next
  // object and one on the parent give ends 2, 2, 3.
  for (auto it = above.rbegin(); it != above.rend(); ++it)
    groupsAboveEnds_.push_back(AppendComponents(**it, groupsAbove_));
  walkedFrom_ = now;
  walked_ = true;
  ++walks_;
  return true;
}

void CanvasBranch::Walk(GameObject& object, int parent) {
  int index = static_cast<int>(nodes_.size());
  Node node;
  node.object = &object;
  node.rect = object.GetComponent<RectTransform>();
  node.canvas = object.GetComponent<Canvas>();
  node.parent = parent;
  node.groupsBegin = static_cast<uint32_t>(canvasGroups_.size());
  node.groupsEnd = AppendComponents(object, canvasGroups_);
  node.layoutBegin = static_cast<uint32_t>(layoutGroups_.size());
  node.layoutEnd = AppendComponents(object, layoutGroups_);
  node.graphicsBegin = static_cast<uint32_t>(graphics_.size());
  node.graphicsEnd = AppendComponents(object, graphics_);
  nodes_.push_back(node);
  Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (child.activeSelf() && !child.IsDestroying()) Walk(child, index);
  }
  // Set through the index, since pushing the children may have moved the nodes. A top with
  // children A and C, and B under A, is stored as top, A, B, C with ends 4, 3, 3, 4.
  nodes_[index].end = static_cast<int>(nodes_.size());
}

CanvasGroup::Effect CanvasBranch::EffectAbove() const {
  CanvasGroup::Effect e;
  uint32_t begin = 0;
  for (uint32_t end : groupsAboveEnds_) {
    e = CanvasGroup::Combine(e, {groupsAbove_.data() + begin, end - begin});
    begin = end;
  }
  return e;
}

}  // namespace engine
