#pragma once
// The base of everything that draws: sprites, lines, trails, particles, skeletons and interface
// canvases. The render system asks every live drawable (active and enabled) once per frame to
// add its commands to the frame's draw list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

struct DrawContext {
  DrawList& list;
  int screenWidth = 0;
  int screenHeight = 0;
};

class Drawable : public Component {
 public:
  Drawable();
  ~Drawable() override;
  // Adds this frame's commands; called only while the component is active and enabled.
  virtual void Draw(DrawContext& context) = 0;

  // Every drawable that exists, in creation order (the render system filters the live ones).
  static const std::vector<Drawable*>& Registered();
};

}  // namespace engine
