#pragma once
// Turns a posed figure into draw commands: one per visible slot, in slot order, all under the
// same sorting key so the draw list keeps the slots' order.
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

struct FigureDrawing {
  SortKey key;
  Affine2D skeletonToWorld;     // the scene object's transform
  Color tint = Color::White();  // multiplies every slot
  // Called for every command added, so the renderer can add its common parts.
  std::function<void(DrawCommand&)> decorate;
};

// Adds the commands of every slot that shows an attachment; returns how many were added.
int DrawFigure(const Skeleton& skeleton, const FigureDrawing& drawing, DrawList& list);

// The command of one attachment at a transform (attachment space to world).
DrawCommand& AddAttachment(DrawList& list, const SortKey& key, const Affine2D& transform,
                           const Attachment& attachment, Color color);

}  // namespace engine::skeleton
