#pragma once
// The base of drawables placed in the world: a sorting layer by name ("BackLayer",
// "MiddleLayer", "FrontLayer", "Overlay"), an order in that layer, and per-renderer material
// properties. Its commands sort by layer, order and depth (the object's z), under the nearest
// enclosing draw-order group (SortingGroup) when there is one.
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Drawable {
 public:
  static void Describe(TypeBuilder<Renderer>& b);

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // An unknown name is logged and draws on "BackLayer".
  void SetSortingLayerName(const std::string& name);
  int sortingLayerIndex() const { return sortingLayer_; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  Material& material() { return material_; }
  const Material& material() const { return material_; }

  // The key for this frame's commands.
  SortKey sortKey() const;
  // The command colour after the material's fade, and the material's emission.
  Color ApplyFade(Color c) const;

 protected:
  // Fills in the common parts of a command this renderer just added.
  void Decorate(DrawCommand& command) const;

 private:
  std::string sortingLayerName_ = "BackLayer";
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  Material material_;
};

}  // namespace engine
