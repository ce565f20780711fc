#pragma once
// What a slot draws: a picture or a procedural shape, placed relative to the slot's bone.
// Shapes let placeholder characters be built from circles, ellipses and rounded rectangles
// without any picture files.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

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
  // Rect, rounded rect, ellipse: full width and height, centred on position. Pictures take
  // their sprite's own size and pivot unless a size is given.
  Vec2 size{1, 1};
  bool sizeGiven = false;
  // Circle: its radius; rounded rect: the corner radius.
  float radius = 0.5f;
  // Polygon: corners in order, in the attachment's own space.
  std::vector<Vec2> points;
  // Picture: a sprite's content path (a PNG or a sprite descriptor) and the sprite; a picture
  // that cannot be read draws as the magenta placeholder.
  std::string picture;
  std::shared_ptr<const Sprite> sprite;
  Color fill = Color::White();  // the picture's tint for pictures
  Color outline = Color::Clear();
  float outlineWidth = 0;
};

}  // namespace engine::skeleton
