#pragma once
// The trail of a drawn path: while the finger is down over the drawing area, the trail object
// follows it (just in front of the scene), so the child sees the line being drawn.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

class PathTouchController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PathTouchController>& b);

  engine::Handle<engine::Camera> m_Camera;
  engine::Handle<engine::GameObject> trail;
  std::uint32_t layerMask = 0xFFFFFFFFu;
  std::string tagTouch = "walkingPanel";

  void OnUpdate() override;

 private:
  engine::Vec2 camPos_;
};
