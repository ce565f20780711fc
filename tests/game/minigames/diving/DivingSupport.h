/*
 * Builds an underwater scene without asset files and gives the diving tests short ways to fill it.
 * The constructor registers the component types, makes the mission, reads one shared skeleton and
 * places the camera, so a test body starts with all of these ready. A test then creates objects
 * with Make(), puts a skeleton or a trigger box on them, and adds the component under test with
 * Attach(). Time moves only when frames are run, and touches are given in pixels worked out from
 * world units.
 */
#pragma once
// An underwater mission scene for the diving games: the vocabulary with the diving flags, a
// camera, and divers, crabs and sea life made in code.
#include <functional>
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace diving_test {

// No transition leads to WrongShell, so an element has to play that state by its name.
inline const char* kDivingMission = R"({
  "parameters": [
    {"name": "isMissionStart", "type": "bool"},
    {"name": "ScenarioStep", "type": "int"},
    {"name": "CompleteAction", "type": "int"},
    {"name": "SwimmingZone", "type": "int"},
    {"name": "isCorrectAction_1", "type": "bool"},
    {"name": "isActionAnyElement", "type": "trigger"},
    {"name": "isTouchCrab", "type": "trigger"}
  ],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "WrongShell"}]}]
})";

// A figure with the diver's two swimming animations and the crab's.
inline const char* kFigure = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"type": "circle", "radius": 0.5}}}},
  "animations": {"slow": {"duration": 1}, "fast": {"duration": 1},
                 "walk": {"duration": 1}, "bite": {"duration": 0.5}}
})";

class DivingTest : public mission_test::MissionTest {
 protected:
  DivingTest() : input_(engine_.AddSystem<engine::InputSystem>(engine_)) {
    engine::RegisterRenderTypes();
    engine::RegisterPhysicsTypes();
    MakeMission(kDivingMission);
    engine::Json figure = engine::Json::parse(kFigure);
    engine::LoadContext ctx("figure.json", &engine_.assets());
    figure_ = engine::skeleton::ReadSkeletonData(figure, ctx);
    auto* cameraObject = Make("Camera", {0, 0, -10});
    camera_ = cameraObject->AddComponent<engine::Camera>();
    camera_->SetOrthographicSize(5);  // 72 pixels a unit at 1280 x 720, centre (640, 360)
  }

  // The position is set in world space after the parent, so a child lands at the given point
  // wherever its parent is.
  engine::GameObject* Make(const std::string& name, engine::Vec3 position = {},
                           engine::GameObject* parent = nullptr) {
    auto* o = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    o->transform().SetPosition(position);
    return o;
  }
  // Setup runs before the component is attached, so start-up checks see the test's values and not
  // the defaults.
  template <class T>
  T* Attach(engine::GameObject* o, const std::function<void(T&)>& setup = {}) {
    auto c = std::make_unique<T>();
    if (setup) setup(*c);
    return static_cast<T*>(o->AttachComponent(std::move(c)));
  }
  engine::SkeletonAnimation* Figure(engine::GameObject* o) {
    auto* s = o->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonData(figure_);
    return s;
  }
  engine::BoxCollider2D* Area(engine::GameObject* o, engine::Vec2 size = {1, 1}) {
    auto* c = o->AddComponent<engine::BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(true);
    return c;
  }
  // Holds only while the camera is centred on the origin: (2, -1) becomes (784, 288).
  static engine::Vec2 Screen(float x, float y) { return {640 + 72 * x, 360 + 72 * y}; }
  // Adding 0.5 rounds to the nearest frame where the cast alone would cut down: 1.05 s is 63
  // frames.
  void RunSeconds(float s) { engine_.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
  int Count() const { return animator_->GetInteger("CompleteAction"); }

  engine::InputSystem& input_;
  std::shared_ptr<engine::skeleton::SkeletonData> figure_;
  engine::Camera* camera_ = nullptr;
};

}  // namespace diving_test
