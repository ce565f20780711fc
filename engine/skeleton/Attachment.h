#pragma once
// What a slot draws: a picture or a procedural shape, placed relative to the slot's bone.
// Shapes let placeholder characters be built from circles, ellipses and rounded rectangles
// without any picture files.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::skeleton {

enum class AttachmentKind { Picture, Rect, RoundedRect, Circle, Ellipse, Polygon };
const char* AttachmentKindName(AttachmentKind kind);

struct Attachment {
  std::string name;
  AttachmentKind kind = AttachmentKind::Rect;
  // Placement in the bone's space.
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  // Rect, rounded rect, ellipse and picture: full width and height, centred on position.
  Vec2 size{1, 1};
  // Circle: its radius; rounded rect: the corner radius.
  float radius = 0.5f;
  // Polygon: corners in order, in the attachment's own space.
  std::vector<Vec2> points;
  // Picture: a content path.
  std::string picture;
  Color fill = Color::White();  // the picture's tint for pictures
  Color outline = Color::Clear();
  float outlineWidth = 0;
};

}  // namespace engine::skeleton
