// Drawing a path: points lit in order, stepping back, side points, clearing and completion, by
// direct touches and by the finger through the camera.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/path/PathController.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// Declares the two bools the controller is told to drive, PathDone and Drawing. The one state has
// no transitions, so setting a flag moves nothing and the tests can read it back at leisure.
const char* kPathMission = R"({
  "parameters": [
    {"name": "ScenarioStep", "type": "int"},
    {"name": "CompleteAction", "type": "int"},
    {"name": "isActionAnyElement", "type": "trigger"},
    {"name": "PathDone", "type": "bool"},
    {"name": "Drawing", "type": "bool"}
  ],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]
})";

class Path : public MissionTest {
 protected:
  Path() { MakeMission(kPathMission); }

  // A chain of `count` main points one unit apart on x; main point `branch` has `sides` side
  // points above it.
  PathController* MakePath(int count, int branch = -1, int sides = 0) {
    auto* root = engine::GameObject::Create("Path");
    for (int i = 0; i < count; ++i) {
      // Main point i stands at x = 2i. A side point is a child of its main point, so its offset
      // adds up: MakePath(5, 1, 2) puts P1 at (2, 0), P1s0 at (2, 2) and P1s1 at (2, 4).
      auto* point = Point("P" + std::to_string(i), root, {i * 2.0f, 0});
      if (i == branch)
        for (int k = 0; k < sides; ++k)
          Point("P" + std::to_string(i) + "s" + std::to_string(k), point, {0, 2.0f * (k + 1)});
    }
    // The settings go in before the component is attached, so the controller has them whenever it
    // first reads them.
    auto c = std::make_unique<PathController>();
    c->animator_parameter_OnComplete = "PathDone";
    c->animator_parameter_OnDrawPath = "Drawing";
    // Bit 8 must match the layer that Point gives each object, or the finger tests would find no
    // point under the touch.
    c->layerMask = 1u << 8;
    path_ = static_cast<PathController*>(root->AttachComponent(std::move(c)));
    // A null object is stored as "none", so that clearing the path leaves a visible entry in the
    // list.
    path_->OnHighestPointUpdate().Add(
        [this](engine::GameObject* o) { highest_.push_back(o ? o->name() : "none"); });
    // The controller gets one frame to start before a test touches it or walks its points.
    engine_.RunFrame();
    return path_;
  }
  engine::GameObject* Point(const std::string& name, engine::GameObject* parent, engine::Vec2 at) {
    auto* o = engine::GameObject::Create(name, &parent->transform());
    o->transform().SetLocalPosition({at.x, at.y, 0});
    o->SetTag("walkingPanel");
    o->SetLayer(8);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    // The alpha of 0.4 is the authored value that a point must return to once it is no longer lit.
    sprite->SetColor({0.2f, 0.6f, 0.3f, 0.4f});
    return o;
  }
  // Lit points as "0 1 1s0": main points and their lit side points.
  std::string Lit() const {
    // Side points are visited even under an unlit main point. A side point puts a space before
    // itself, so one lit with nothing ahead of it gives " 1s0", which matches no expected text and
    // makes the stray light show.
    std::string out;
    for (auto& p : path_->points()) {
      if (p->IsActive()) out += (out.empty() ? "" : " ") + std::to_string(p->Index);
      for (auto& s : p->subPoints)
        if (s->IsActive())
          out += " " + std::to_string(s->Index) + "s" + std::to_string(s->SubIndex);
    }
    return out;
  }
  PathController* path_ = nullptr;
  std::vector<std::string> highest_;
};

// Touches bypass input and physics here and go straight to TriggerEnter. A sub of -1 means the
// main point itself, while an index of -1 clears the whole path.
TEST_F(Path, TouchesLightStepBackAndBranchOnlyInOrder) {
  struct Touch {
    int index, sub;
  };
  struct Case {
    const char* what;
    std::vector<Touch> touches;
    const char* lit;
  };
  // In the long walk back, 1s1 is lit last. Touching 1s0 puts 1s1 out, touching main point 1 puts
  // 1s0 out, and with no side point lit the chain is free again, so point 2 lights and the result
  // is "0 1 2".
  const std::vector<Case> cases = {
      {"starting anywhere but point 0 lights nothing", {{2, -1}, {1, -1}}, ""},
      {"in order", {{0, -1}, {1, -1}, {2, -1}}, "0 1 2"},
      {"skipping a point does nothing", {{0, -1}, {2, -1}, {3, -1}}, "0"},
      {"sliding back switches the last off", {{0, -1}, {1, -1}, {2, -1}, {1, -1}}, "0 1"},
      {"side points in order", {{0, -1}, {1, -1}, {1, 0}, {1, 1}}, "0 1 1s0 1s1"},
      {"a side point lights only from its own main point", {{0, -1}, {1, 0}}, "0"},
      {"a side point cannot be skipped", {{0, -1}, {1, -1}, {1, 1}}, "0 1"},
      {"the chain waits while a side point is lit", {{0, -1}, {1, -1}, {1, 0}, {2, -1}}, "0 1 1s0"},
      {"walking the side back by its points and the main point",
       {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {1, 0}, {1, -1}, {2, -1}},
       "0 1 2"},
      {"a side point the main point lacks lights nothing", {{0, -1}, {1, -1}, {1, 5}}, "0 1"},
      {"index -1 clears", {{0, -1}, {1, -1}, {-1, -1}}, ""},
  };
  for (const auto& c : cases) {
    auto* path = MakePath(5, 1, 2);
    for (auto t : c.touches) path->TriggerEnter(t.index, t.sub);
    EXPECT_EQ(Lit(), c.lit) << c.what;
    // The controller allows one instance at a time. Without the destroy and the frame that carries
    // it out, the next case's controller would come up switched off.
    engine::GameObject::Destroy(&path->gameObject());
    engine_.RunFrame();
  }
}

TEST_F(Path, TheHighestPointIsAnnouncedAndTheDrawingFlagFollowsThePath) {
  auto* path = MakePath(4, 1, 1);
  path->TriggerEnter(0, -1);
  EXPECT_TRUE(animator_->GetBool("Drawing"));
  path->TriggerEnter(1, -1);
  path->TriggerEnter(1, 0);
  ASSERT_TRUE(path->GetLastActivePoint());
  // The last active point may be a side point: P1s0 is two units above P1, which stands at (2, 0).
  EXPECT_EQ(*path->GetLastActivePoint(), (engine::Vec2{2, 2}));
  path->TriggerEnter(1, -1);
  EXPECT_EQ(*path->GetLastActivePoint(), (engine::Vec2{2, 0}));
  // Stepping back is announced too. The fourth touch puts P1s0 out, which makes P1 the highest
  // again, so P1 appears twice.
  EXPECT_EQ(highest_, (std::vector<std::string>{"P0", "P1", "P1s0", "P1"}));
  path->TriggerEnter(-1, -1);
  EXPECT_FALSE(animator_->GetBool("Drawing"));
  // An empty path has no last point, so the optional comes back empty rather than as a position
  // such as (0, 0).
  EXPECT_FALSE(path->GetLastActivePoint());
  EXPECT_EQ(highest_.back(), "none");
  // Light colours: full opacity while lit, the authored colour after.
  auto* first = path->points()[0].Get();
  path->TriggerEnter(0, -1);
  EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f);
  path->TriggerEnter(-1, -1);
  EXPECT_FLOAT_EQ(first->GetComponent<engine::SpriteRenderer>()->color().a, 0.4f);
}

// With three points, index 2 is the last. Touching it raises PathDone, lowers Drawing and puts out
// the points lit on the way, hence the empty text from Lit.
TEST_F(Path, ReachingTheLastPointCompletesItSwitchedOffAndDeaf) {
  auto* path = MakePath(3);
  for (int i = 0; i < 3; ++i) path->TriggerEnter(i, -1);
  EXPECT_TRUE(path->isComplete());
  EXPECT_TRUE(animator_->GetBool("PathDone"));
  EXPECT_FALSE(animator_->GetBool("Drawing"));
  EXPECT_EQ(Lit(), "");
}

// The first controller keeps the instance. The later one disables itself and leaves a warning, not
// an error.
TEST_F(Path, ASecondControllerWarnsAndStaysOff) {
  MakePath(2);
  auto* other = engine::GameObject::Create("Other")->AddComponent<PathController>();
  EXPECT_FALSE(other->enabled());
  EXPECT_EQ(PathController::instance(), path_);
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{"[PathController] уже создан. Может быть только один."});
}

// Drives the path from queued touches: a world position is turned into a screen position, queued
// as finger 0, and found again through the camera and the colliders. A test calls MakePath first,
// then Colliders.
class FingerPath : public Path {
 protected:
  FingerPath()
      : physics_(engine_.AddSystem<engine::PhysicsWorld>()),
        input_(engine_.AddSystem<engine::InputSystem>(engine_)) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    // x = 3 is the middle of a four-point path, which spans 0 to 6.
    cameraObject->transform().SetPosition({3, 0, -10});
    camera_ = cameraObject->AddComponent<engine::Camera>();
  }
  // Needs the points to exist already, since it walks the path's own list. It also hands over the
  // camera, which MakePath leaves unset.
  void Colliders() {
    for (auto& p : path_->points()) {
      // Points are 2 apart, so a radius of 0.6 leaves a gap from 0.6 to 1.4 between neighbours. A
      // finger at x = 1 is therefore on no point.
      p->gameObject().AddComponent<engine::CircleCollider2D>()->SetRadius(0.6f);
      for (auto& s : p->subPoints)
        s->gameObject().AddComponent<engine::CircleCollider2D>()->SetRadius(0.6f);
    }
    path_->m_Camera = camera_;
  }
  engine::Vec2 Screen(engine::Vec2 world) const {
    return camera_->WorldToScreenPoint({world.x, world.y, 0}).xy();
  }
  // A frame follows each queued event, so the controller sees every step of a gesture separately.
  void Press(engine::Vec2 world) {
    input_.queue().Press(0, Screen(world));
    engine_.RunFrame();
  }
  void Move(engine::Vec2 world) {
    input_.queue().MoveTo(0, Screen(world));
    engine_.RunFrame();
  }
  void Release(engine::Vec2 world) {
    input_.queue().Release(0, Screen(world));
    engine_.RunFrame();
  }
  engine::PhysicsWorld& physics_;
  engine::InputSystem& input_;
  engine::Camera* camera_ = nullptr;
};

TEST_F(FingerPath, TheFingerLightsPointsItPassesAndLiftingClearsThePath) {
  MakePath(4);
  Colliders();
  Press({0, 0});
  Move({1, 0});
  Move({2, 0});
  EXPECT_EQ(Lit(), "0 1");
  Release({2, 0});
  EXPECT_EQ(Lit(), "");
  // The last touched point is remembered across the clear: pressing it again lights nothing
  // until another point has been touched.
  Press({0, 0});
  EXPECT_EQ(Lit(), "0") << "point 0 differs from the stored point 1";
  Release({0, 0});
  Press({0, 0});
  EXPECT_EQ(Lit(), "") << "point 0 is the stored point now";
  // Still held, the finger touches point 1. It cannot light because point 0 is dark, but it
  // replaces point 0 as the stored point, so moving back to 0 counts as a new touch.
  Move({2, 0});
  Move({0, 0});
  EXPECT_EQ(Lit(), "0");
}

// Points 0 and 1 outlive the lift, so a second press at x = 4 carries on with point 2. That is the
// last of three and completes the path.
TEST_F(FingerPath, WithoutClearingOnLiftThePathStaysAndFinishes) {
  MakePath(3);
  Colliders();
  path_->clearPathWhenUntouch = false;
  Press({0, 0});
  Move({2, 0});
  Release({2, 0});
  EXPECT_EQ(Lit(), "0 1");
  Press({4, 0});
  EXPECT_TRUE(path_->isComplete());
  EXPECT_TRUE(animator_->GetBool("PathDone"));
}

}  // namespace
}  // namespace mission_test
