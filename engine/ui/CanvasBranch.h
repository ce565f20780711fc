#pragma once
// The objects below a canvas as one flat list, parents before children, with their interface
// components found once. The canvas goes over them every frame (layout, drawing order, hit
// tests); finding each object's components again every frame cost more than the work itself.
// The list is walked again only when the tree or a component changes anywhere.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;

class CanvasBranch {
 public:
  // An active object at or below the top (the top is node 0). Children that are switched off
  // or being destroyed are left out with everything below them, as layout and drawing skip them.
  struct Node {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;            // null when the object has none
    Canvas* canvas = nullptr;                 // a canvas on the object (the top's own at node 0)
    int parent = -1;                          // the parent's node; -1 for the top
    int end = 0;                              // one past the last node below this one
    uint32_t groupsBegin = 0, groupsEnd = 0;  // CanvasGroups, into canvasGroups_
    uint32_t layoutBegin = 0, layoutEnd = 0;  // LayoutGroups, into layoutGroups_
    uint32_t graphicsBegin = 0, graphicsEnd = 0;  // Graphics, into graphics_
  };

  // Walks the branch again when anything in the tree or any component changed since the last
  // walk; returns whether it did.
  bool Update(GameObject& top);
  // Bumped by every walk, so users can keep what they worked out from one.
  unsigned walks() const { return walks_; }

  const std::vector<Node>& nodes() const { return nodes_; }
  std::span<LayoutGroup* const> layoutGroups(const Node& n) const {
    return {layoutGroups_.data() + n.layoutBegin, n.layoutEnd - n.layoutBegin};
  }
  std::span<Graphic* const> graphics(const Node& n) const {
    return {graphics_.data() + n.graphicsBegin, n.graphicsEnd - n.graphicsBegin};
  }
  std::span<CanvasGroup* const> canvasGroups(const Node& n) const {
    return {canvasGroups_.data() + n.groupsBegin, n.groupsEnd - n.groupsBegin};
  }
  // What the canvas groups on the objects above the top give it, as of now.
  CanvasGroup::Effect EffectAbove() const;

 private:
  struct Key {
    unsigned tree = 0, components = 0;
    bool operator==(const Key&) const = default;
  };
  void Walk(GameObject& object, int parent);

  Key walkedFrom_;
  bool walked_ = false;
  unsigned walks_ = 0;
  std::vector<Node> nodes_;
  std::vector<CanvasGroup*> canvasGroups_;
  std::vector<LayoutGroup*> layoutGroups_;
  std::vector<Graphic*> graphics_;
  // The groups above the top, outermost object first, with where each object's groups end.
  std::vector<CanvasGroup*> groupsAbove_;
  std::vector<uint32_t> groupsAboveEnds_;
};

}  // namespace engine
