#pragma once
// An orthographic camera: it looks along +z at its object's position, shows orthographicSize
// world units above and below its centre, and as much sideways as the screen's aspect allows.
// Screen points are pixels with the origin at the bottom left, y up (engine/core/Screen.h);
// viewport points run 0..1 over the screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/DrawList.h"

namespace engine {

// A ray from a screen point: origin.xy is the world point under it, direction points into the
// screen (+z), which is how 2D hit tests read it.
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
};

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  static void Describe(TypeBuilder<Camera>& b);

  // The camera tagged "MainCamera", else the live camera with the lowest depth; null when none.
  static Camera* main();
  // Live cameras in ascending depth.
  static std::vector<Camera*> allCameras();
  // Every camera that exists, live or not, in creation order.
  static const std::vector<Camera*>& All();

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Whether the camera clears the frame with its background before drawing.
  bool clearBackground() const { return clear_; }
  void SetClearBackground(bool clear) { clear_ = clear; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // z of a screen or viewport point is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewport) const;

  // This frame's view for the draw list.
  CameraView view() const;

 private:
  float orthographicSize_ = 5;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
  float depth_ = 0;
  bool clear_ = true;
};

}  // namespace engine
