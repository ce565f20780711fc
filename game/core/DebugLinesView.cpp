/*
 * Turns the stored developer lines into draw commands, all sharing one world-space sort key on the
 * overlay layer. The current time is handed to the line store before its lines are read.
 */
#include "game/core/DebugLinesView.h"

#include "engine/core/Engine.h"
#include "game/foundation/DebugLines.h"

namespace Tools {

void DebugLinesView::Describe(engine::TypeBuilder<DebugLinesView>& b) {
  b.Field("width", &DebugLinesView::width);
}

void DebugLinesView::Draw(engine::DrawContext& context) {
  GameFoundation::DebugLines::BeginDraw(engine().time().timeAsDouble());
  engine::SortKey key;
  key.space = engine::DrawSpace::World;
  key.layer = static_cast<int>(engine::SortingLayer::Overlay);
  key.order = 1 << 20;  // above every authored order
  for (const auto& line : GameFoundation::DebugLines::Lines()) {
    auto& command = context.list.AddLine(key, engine::Affine2D{}, {line.start.xy(), line.end.xy()},
                                         width, line.color);
    // Ties the command to the object this view sits on.
    command.object = &gameObject();
  }
}

}  // namespace Tools
