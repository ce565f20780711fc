/*
 * Common base of drawable interface elements: Draw finds the rectangle and passes it to
 * DrawGraphic, while the helpers supply the screen transform, faded colour and owning object for
 * draw commands.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& b) {
  b.Field("color", &Graphic::color_)
      .Field("raycastTarget", &Graphic::raycastTarget_)
      .Op("SetAlpha", &Graphic::SetAlpha)
      .Op("SetRaycastTarget", &Graphic::SetRaycastTarget);
  // Each channel is a separate float property, so one can be animated without touching the others;
  // values are stored unclamped.
  b.FloatProperty(
      "color.r", [](Graphic& g) { return g.color_.r; },
      [](Graphic& g, float v) { g.color_.r = v; });
  b.FloatProperty(
      "color.g", [](Graphic& g) { return g.color_.g; },
      [](Graphic& g, float v) { g.color_.g = v; });
  b.FloatProperty(
      "color.b", [](Graphic& g) { return g.color_.b; },
      [](Graphic& g, float v) { g.color_.b = v; });
  b.FloatProperty(
      "color.a", [](Graphic& g) { return g.color_.a; },
      [](Graphic& g, float v) { g.color_.a = v; });
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Graphic::Draw(UiDrawContext& context) {
  RectTransform* rect = rectTransform();
  if (!rect) {
    // Draw comes back every frame, so the flag limits this error to one per graphic.
    if (!warnedNoRect_)
      Log::Error(std::string(typeName()) + " on " + gameObject().FullPath() +
                     " has no RectTransform and is not drawn",
                 &gameObject());
    warnedNoRect_ = true;
    return;
  }
  DrawGraphic(context, *rect);
}

bool Graphic::HitTestLocal(Vec2 local) const {
  RectTransform* rect = rectTransform();
  // The point must be in this element's local space; without a rectangle nothing is hit.
  return rect && rect->rect().Contains(local);
}

Affine2D Graphic::LocalToScreen(const UiDrawContext& context) const {
  return context.worldToScreen * transform().localToWorld();
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
  Color c = color_;
  // Only the copy is faded, so color_ keeps its value: 0.5 under a group alpha of 0.5 draws at
  // 0.25.
  c.a *= context.alpha;
  return c;
}

void Graphic::Decorate(DrawCommand& command) const {
  command.object = Handle<GameObject>(&gameObject());
}

}  // namespace engine
