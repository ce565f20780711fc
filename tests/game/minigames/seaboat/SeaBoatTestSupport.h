/*
 * Builds the scene for sea voyage tests and lets them move it forward by frames or by calling
 * handlers directly. A test creates a manager, a boat or both, and the two meet through static
 * events of the boat and manager classes, not through pointers to each other. Settings go in
 * through callbacks that run before a component is attached, with the test's own callback last, so
 * it can override or spoil a default. The fixture keeps pointers to the parts that tests inspect
 * afterwards.
 */
#pragma once
// A sea voyage in a test: the mission, the scene manager with its bar, and a boat with three
// lanes, a final point, lane detectors and a state machine with the three hit triggers (the
// hit state carries the behaviour that frees the steering again).
#include <memory>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTypes.h"
#include "game/minigames/seaboat/SeaBoatController.h"
#include "game/minigames/seaboat/SeaBoatSceneManager.h"
#include "tests/game/mission/LocalAudioSupport.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace seaboat_test {

// Only hitAhead leads to another state. Its clip lasts 0.5 seconds and exitTime 1 waits for the
// end before sailing on. No transition uses hitUp or hitDown, so nothing in this graph consumes
// them and a test can read them after they fire.
inline const char* kBoatController = R"({
  "parameters": [{"name": "hitUp", "type": "trigger"}, {"name": "hitDown", "type": "trigger"},
                 {"name": "hitAhead", "type": "trigger"}],
  "layers": [{"name": "Base", "defaultState": "Sail", "states": [
    {"name": "Sail", "transitions": [{"to": "Hit", "conditions": [{"parameter": "hitAhead"}]}]},
    {"name": "Hit", "clip": {"length": 0.5, "loop": false},
     "behaviours": [{"type": "AnimatorSeaBotState"}],
     "transitions": [{"to": "Sail", "exitTime": 1}]}]}]
})";

class SeaTest : public mission_test::MissionTest {
 protected:
  SeaTest() {
    engine_.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    MakeMission();
  }

  // Creates the component, lets setup fill it, and only then hands it to the object, which owns it
  // from then on. An empty setup is skipped.
  template <class T>
  T* Attach(engine::GameObject* o, std::function<void(T&)> setup = {}) {
    auto c = std::make_unique<T>();
    if (setup) setup(*c);
    return static_cast<T*>(o->AttachComponent(std::move(c)));
  }

  SeaBoatTraveling::SeaBoatSceneManager* MakeManager(
      std::function<void(SeaBoatTraveling::SeaBoatSceneManager&)> setup = {}) {
    auto* bar = engine::GameObject::Create("ProgressFill");
    bar->AddComponent<engine::RectTransform>();
    fill_ = bar->AddComponent<engine::UiImage>();
    fill_->SetType(engine::ImageType::Filled);
    return Attach<SeaBoatTraveling::SeaBoatSceneManager>(engine::GameObject::Create("SeaManager"),
                                                         [&](auto& m) {
                                                           m.progressFill = fill_;
                                                           m.m_ScenarioStep = 4;
                                                           // Runs after the defaults, so a test may replace the
                                                           // step or the bar.
                                                           if (setup) setup(m);
                                                         });
  }

  engine::GameObject* Point(const std::string& name, engine::Vec2 at) {
    auto* o = engine::GameObject::Create(name);
    o->transform().SetPosition({at, 0});
    return o;
  }

  // Lanes at y = 2, 0, -2 (x = -4), the final point at (6, 0).
  SeaBoatTraveling::SeaBoatController* MakeBoat(
      std::function<void(SeaBoatTraveling::SeaBoatController&)> setup = {},
      bool withAnimator = true, bool withGroup = true) {
    // The body, collider, animator and sorting group go on before the controller, which looks for
    // the last two on its own object. Passing false for either flag builds a boat that lacks that
    // part.
    auto* o = engine::GameObject::Create("Boat");
    o->transform().SetPosition({-4, 0, 0});
    o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* area = o->AddComponent<engine::BoxCollider2D>();
    area->SetSize({1, 1});
    area->SetIsTrigger(true);
    if (withAnimator) {
      boatAnimator_ = o->AddComponent<engine::Animator>();
      boatAnimator_->SetController(Controller(kBoatController));
    }
    if (withGroup) group_ = o->AddComponent<engine::SortingGroup>();
    up_ = Attach<SeaBoatTraveling::SeaBoatCollisionDetector>(engine::GameObject::Create("Up"));
    down_ = Attach<SeaBoatTraveling::SeaBoatCollisionDetector>(engine::GameObject::Create("Down"));
    auto* boat = Attach<SeaBoatTraveling::SeaBoatController>(o, [&](auto& b) {
      // The order is the meaning: indices 0 to 2 are the lanes from top to bottom and the last
      // entry is the arrival point. The first pair is spelled out so that the compiler can deduce
      // the type of the braced ones.
      for (auto [name, at] : {std::pair{"Top", engine::Vec2{-4, 2}},
                              {"Middle", {-4, 0}},
                              {"Bottom", {-4, -2}},
                              {"Final", {6, 0}}})
        b.m_PositionLines.push_back(Point(name, at)->handle());
      // At the test frame rate this moves the boat 0.5 units per frame, so the 2 units between
      // lanes take four frames.
      b.m_ChangeLineSpeed = 0.5f;
      b.wallDetectors = {up_, down_};
      b.hitUp = "hitUp";
      b.hitDown = "hitDown";
      b.hitAhead = "hitAhead";
      if (setup) setup(b);
    });
    return boat;
  }

  // A thing sitting in a detector's area, or leaving it.
  engine::Collider2D& Thing() {
    // Made once and reused, so an enter and a later exit concern the same collider. It sits far
    // away at (50, 50), so contact comes from the tests' own calls and not from the physics step.
    if (!thing_) {
      auto* o = engine::GameObject::Create("Thing");
      o->transform().SetPosition({50, 50, 0});
      thing_ = o->AddComponent<engine::BoxCollider2D>();
    }
    return *thing_;
  }

  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one: 1.5 seconds is 90 frames.
  void RunSeconds(float s) { engine_.RunFrames(static_cast<int>(s * 60 + 0.5f)); }

  // Null until the helper that creates the part has run. MakeBoat sets both detectors anew for
  // every boat.
  engine::UiImage* fill_ = nullptr;
  engine::Animator* boatAnimator_ = nullptr;
  engine::SortingGroup* group_ = nullptr;
  SeaBoatTraveling::SeaBoatCollisionDetector* up_ = nullptr;
  SeaBoatTraveling::SeaBoatCollisionDetector* down_ = nullptr;
  engine::BoxCollider2D* thing_ = nullptr;
};

}  // namespace seaboat_test
