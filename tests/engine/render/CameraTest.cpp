// Conversions between world, screen and viewport points through an orthographic camera.
#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class CameraTest : public render_test::RenderTest {};

// Compares component by component within a thousandth of a unit or pixel, because scaling by 18
// pixels per unit doesn't give exact floats. The label names the row and the direction that
// failed.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(CameraTest, ConversionsTable) {
  // 320 x 180 pixels, half height 5 units: 18 pixels per unit, 17.78 units wide.
  struct Row {
    Vec2 cameraPosition;
    float size;
    Vec3 world;
    Vec3 screen;
  };
  // Screen z is the distance in front of the camera, which stands at z -10. With the camera at (3,
  // -2), the point (4, -1, 0) is one unit right and up: 160 + 18 = 178, 90 + 18 = 108, z 10. Size
  // 2.5 doubles the scale to 36 pixels per unit, so (1, 1) lands on (196, 126).
  const Row rows[] = {
      {{0, 0}, 5, {0, 0, 0}, {160, 90, 10}},          {{0, 0}, 5, {0, 5, 0}, {160, 180, 10}},
      {{0, 0}, 5, {-160.0f / 18, -5, 2}, {0, 0, 12}}, {{3, -2}, 5, {3, -2, -10}, {160, 90, 0}},
      {{3, -2}, 5, {4, -1, 0}, {178, 108, 10}},       {{0, 0}, 2.5f, {1, 1, 0}, {196, 126, 10}},
  };
  for (const Row& r : rows) {
    Camera* camera = AddCamera(r.cameraPosition, r.size);
    std::string what = "camera at " + std::to_string(r.cameraPosition.x) + "," +
                       std::to_string(r.cameraPosition.y) + " size " + std::to_string(r.size);
    ExpectNear(camera->WorldToScreenPoint(r.world), r.screen, what + " world->screen");
    ExpectNear(camera->ScreenToWorldPoint(r.screen), r.world, what + " screen->world");
    Vec3 viewport{r.screen.x / 320, r.screen.y / 180, r.screen.z};
    ExpectNear(camera->WorldToViewportPoint(r.world), viewport, what + " world->viewport");
    ExpectNear(camera->ViewportToWorldPoint(viewport), r.world, what + " viewport->world");
    Ray ray = camera->ScreenPointToRay(r.screen.xy());
    // The ray starts on the camera's own plane, z -10, whatever depth the row's world point has.
    ExpectNear(ray.origin, {r.world.x, r.world.y, -10}, what + " ray origin");
    ExpectNear(ray.direction, {0, 0, 1}, what + " ray direction");
    // The row's camera is destroyed and a frame run before the next row adds its own.
    GameObject::Destroy(&camera->gameObject());
    engine_.RunFrame();
  }
}

TEST_F(CameraTest, RotatedCameraTurnsTheWorldTheOtherWay) {
  Camera* camera = AddCamera();
  camera->transform().SetRotation(90);
  // A point to the camera's right (its local +x) is world +y after the turn.
  ExpectNear(camera->WorldToScreenPoint({0, 1, 0}), {178, 90, 10}, "rotated");
  ExpectNear(camera->ScreenToWorldPoint({178, 90, 10}), {0, 1, 0}, "rotated back");
}

TEST_F(CameraTest, WiderScreenShowsMoreWorldSidewaysNotVertically) {
  Camera* camera = AddCamera();
  // The size changes after the camera exists, so the conversion must read the current screen. Half
  // the height stays 5 units, and half the width is 5 * 360 / 180 = 10.
  Screen::SetSize(360, 180);
  ExpectNear(camera->ScreenToWorldPoint({360, 180, 0}), {10, 5, -10}, "2:1 corner");
  Screen::SetSize(180, 180);
  ExpectNear(camera->ScreenToWorldPoint({180, 180, 0}), {5, 5, -10}, "1:1 corner");
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseLowestDepthAndSizeMustBePositive) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* o = GameObject::Create("Side");
  auto* side = o->AddComponent<Camera>();
  side->SetDepth(3);
  GameObject* o2 = GameObject::Create("Low");
  auto* low = o2->AddComponent<Camera>();
  low->SetDepth(-1);
  // Neither camera is tagged yet, so depth -1 wins over 3 although that camera was created second.
  EXPECT_EQ(Camera::main(), low);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{low, side}));
  Camera* tagged = AddCamera();
  tagged->SetDepth(7);
  // The tag outranks depth: 7 is the highest of the three and still wins.
  EXPECT_EQ(Camera::main(), tagged);

  // A size of 0 is refused with an error, and the camera keeps the 5 it had.
  tagged->SetOrthographicSize(0);
  EXPECT_EQ(tagged->orthographicSize(), 5);
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"Camera orthographic size must be above 0, got 0.000000"});
}

}  // namespace
