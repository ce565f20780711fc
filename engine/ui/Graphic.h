#pragma once
// The base of visible interface elements (images, labels): a colour, and whether the element
// takes pointer hits. Graphics are drawn by their canvas, in hierarchy order, and need a
// RectTransform on their object.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

// What a graphic needs to add its commands: the canvas's key, the map from world units to
// screen pixels, and the alpha of the canvas groups above it.
struct UiDrawContext {
  DrawList& list;
  SortKey key;
  Affine2D worldToScreen;
  float alpha = 1;
};

class Graphic : public Component {
 public:
  static void Describe(TypeBuilder<Graphic>& b);

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform* rectTransform() const;

  // Adds this element's commands; called by its canvas while it is active and enabled.
  void Draw(UiDrawContext& context);
  // Whether a point of the element's local space takes a pointer hit: its rectangle.
  virtual bool HitTestLocal(Vec2 local) const;

 protected:
  virtual void DrawGraphic(UiDrawContext& context, const RectTransform& rect) = 0;
  // Local units to screen pixels.
  Affine2D LocalToScreen(const UiDrawContext& context) const;
  // The colour with the canvas groups' alpha.
  Color DrawColor(const UiDrawContext& context) const;
  // Fills in what every interface command carries (the object that drew it).
  void Decorate(DrawCommand& command) const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  bool warnedNoRect_ = false;
};

}  // namespace engine
