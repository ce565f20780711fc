/*
 * Keeps a registry of the cameras that exist and turns world points into screen or viewport points
 * and back. The constructor and destructor maintain the registry, and main() picks from the live,
 * depth-sorted copy that allCameras() builds. World conversions build a fresh CameraView from the
 * object's transform and the current size, so they follow the object without a cached matrix.
 * Viewport conversions go through pixels.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a camera constructed early still finds the
// list ready.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() { std::erase(Registry(), this); }

void Camera::Describe(TypeBuilder<Camera>& b) {
  b.Field("orthographicSize", &Camera::orthographicSize_);
  b.Field("backgroundColor", &Camera::backgroundColor_);
  b.Field("depth", &Camera::depth_);
  b.Field("clearBackground", &Camera::clear_);
  b.Op("SetOrthographicSize", &Camera::SetOrthographicSize);
  b.FloatProperty(
      "orthographicSize", [](Camera& c) { return c.orthographicSize(); },
      [](Camera& c, float v) { c.SetOrthographicSize(v); });
}

const std::vector<Camera*>& Camera::All() { return Registry(); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> live;
  for (Camera* c : Registry())
    if (c->isActiveAndEnabled()) live.push_back(c);
  // The stable sort keeps creation order among equal depths, so main() picks the older of two
  // untagged cameras that share the lowest depth.
  std::stable_sort(live.begin(), live.end(),
                   [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
  return live;
}

Camera* Camera::main() {
  std::vector<Camera*> live = allCameras();
  for (Camera* c : live)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return live.empty() ? nullptr : live.front();
}

// The test is written as !(size > 0) so that NaN fails it too; a rejected size is logged and the
// old one stays.
void Camera::SetOrthographicSize(float size) {
  // A zero or negative size would divide by zero in every conversion.
  if (!(size > 0) || !math::IsFinite(size)) {
    Log::Error("Camera orthographic size must be above 0, got " + std::to_string(size),
               &gameObject());
    return;
  }
  orthographicSize_ = size;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return Screen::aspect(); }

CameraView Camera::view() const {
  CameraView v;
  v.position = transform().position().xy();
  v.rotation = transform().rotation();
  // Describe also registers the raw field, which bypasses SetOrthographicSize, so a size that is
  // not positive becomes 5 here.
  v.orthographicSize = orthographicSize_ > 0 ? orthographicSize_ : 5;
  v.depth = depth_;
  v.background = backgroundColor_;
  v.clear = clear_;
  return v;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 p = view().WorldToScreenPoint(world.xy(), Screen::width(), Screen::height());
  return {p, world.z - transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 p = view().ScreenToWorldPoint(screen.xy(), Screen::width(), Screen::height());
  return {p, transform().position().z + screen.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  // On a 1920 by 1080 screen, pixel (960, 270) becomes (0.5, 0.25); z passes through.
  return {screen.x / Screen::width(), screen.y / Screen::height(), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * Screen::width(), viewport.y * Screen::height(), viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Depth 0 puts the ray's origin at the camera's own z.
  return Ray{ScreenToWorldPoint({screen, 0}), {0, 0, 1}};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  return ScreenPointToRay(ViewportToScreenPoint({viewport, 0}).xy());
}

}  // namespace engine
