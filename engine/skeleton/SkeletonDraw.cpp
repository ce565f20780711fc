/*
 * Converts the slots of a posed figure into entries of a draw list. DrawFigure walks the slots,
 * works out colour and transform for each, and lets AddAttachment choose the command that fits the
 * attachment's kind. Colours multiply on the way down, from the drawing's tint through skeleton
 * and slot to the attachment's own fill and outline.
 */
#include "engine/skeleton/SkeletonDraw.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine::skeleton {

namespace {
// The outline is tinted and faded with the slot, like the fill.
void Outline(DrawCommand& command, const Attachment& a, Color color) {
  // Throws for a payload that is not a shape, so this is for rect, ellipse and polygon commands,
  // not pictures.
  auto& shape = std::get<ShapeDraw>(command.payload);
  // Decided by the attachment's own fill, before any tint, so a shape with a clear fill is drawn
  // as an outline only.
  shape.filled = a.fill.a > 0;
  if (a.outlineWidth > 0 && a.outline.a > 0) {
    shape.outlineColor = a.outline * color;
    shape.outlineWidth = a.outlineWidth;
  }
}
}  // namespace

DrawCommand& AddAttachment(DrawList& list, const SortKey& key, const Affine2D& transform,
                           const Attachment& a, Color color) {
  Color fill = a.fill * color;
  switch (a.kind) {
    case AttachmentKind::Rect: {
      DrawCommand& c = list.AddRect(key, transform, Rect::FromCenter({0, 0}, a.size), fill);
      Outline(c, a, color);
      return c;
    }
    case AttachmentKind::RoundedRect: {
      // A corner cannot be rounder than half the shorter side: a 40 by 10 rect with radius 8 gets
      // 5.
      float radius = std::min({a.radius, a.size.x * 0.5f, a.size.y * 0.5f});
      DrawCommand& c = list.AddRect(key, transform, Rect::FromCenter({0, 0}, a.size), fill, radius);
      Outline(c, a, color);
      return c;
    }
    case AttachmentKind::Circle: {
      // A circle ignores the attachment's size; radius 3 gives bounds of 6 by 6.
      Vec2 diameter{a.radius * 2, a.radius * 2};
      DrawCommand& c = list.AddEllipse(key, transform, Rect::FromCenter({0, 0}, diameter), fill);
      Outline(c, a, color);
      return c;
    }
    case AttachmentKind::Ellipse: {
      DrawCommand& c = list.AddEllipse(key, transform, Rect::FromCenter({0, 0}, a.size), fill);
      Outline(c, a, color);
      return c;
    }
    case AttachmentKind::Polygon: {
      DrawCommand& c = list.AddPolygon(key, transform, a.points, fill);
      Outline(c, a, color);
      return c;
    }
    case AttachmentKind::Picture:
      break;
  }
  PictureDraw picture;
  if (a.sprite) {
    picture.texture = a.sprite->texture();
    picture.region = a.sprite->rect();
  }
  // Without a sprite there are no natural bounds to use, so the attachment's size stands in even
  // when it was not given.
  if (a.sizeGiven || !a.sprite)
    picture.bounds = Rect::FromCenter({0, 0}, a.size);
  else
    picture.bounds = a.sprite->localBounds();
  return list.AddPicture(key, transform, std::move(picture), fill);
}

int DrawFigure(const Skeleton& skeleton, const FigureDrawing& drawing, DrawList& list) {
  int added = 0;
  Color figure = drawing.tint * skeleton.color;
  for (const Slot& slot : skeleton.slots()) {
    const Attachment* a = slot.attachment();
    if (!a) continue;
    Color color = figure * slot.color;
    // Fully transparent slots add no command and are not counted.
    if (color.a <= 0) continue;
    // Read from right to left: attachment into bone, bone into skeleton, skeleton into world.
    // Another order would turn and scale about the wrong origin.
    Affine2D transform = drawing.skeletonToWorld * slot.bone().worldTransform() *
                         Affine2D::Compose(a->position, a->rotation, a->scale);
    DrawCommand& command = AddAttachment(list, drawing.key, transform, *a, color);
    // Calling an empty std::function throws, and a caller may leave this one unset.
    if (drawing.decorate) drawing.decorate(command);
    ++added;
  }
  return added;
}

}  // namespace engine::skeleton
