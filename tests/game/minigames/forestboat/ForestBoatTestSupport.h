/*
 * Builds the river scene piece by piece, so that a test can leave out or change a part. The
 * fixture's constructor prepares physics, component types and the mission; after that
 * MakeBoatObject has to come first, because MakeManager takes the boat's handle and MakeBoat
 * attaches the controller to the same object. Logs and fish are described as JSON text, parsed
 * into prefabs and given to the manager as templates. Components are configured before they are
 * attached, and the fixture keeps plain pointers to the parts a test looks at.
 */
#pragma once
// A river in a test: the mission, Grandpa's boat in the middle lane at y = 0 (lanes 2 apart)
// under its home object, its lane detectors, the manager with log and fish templates entering
// at x = 10.
#include <memory>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/SpineCharacterNormalStateController.h"
#include "game/minigames/forestboat/ForestBoatController.h"
#include "game/minigames/forestboat/ForestBoatSceneManager.h"
#include "tests/game/mission/LocalAudioSupport.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace forestboat_test {

// No state has transitions, so firing a hit trigger never moves the machine out of Row.
inline const char* kBoatController = R"({
  "parameters": [{"name": "hitUp", "type": "trigger"}, {"name": "hitDown", "type": "trigger"},
                 {"name": "hitAhead", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [{"name": "Row"}]}]
})";

// There are no parameters or transitions, so Collect is reached only when it is played by name.
inline const char* kFishController = R"({
  "layers": [{"name": "Base", "states": [{"name": "Swim"}, {"name": "Collect"}]}]
})";

// The pointers do not own what they point to and stay null until the matching Make method has run.
// MakeBoatObject sets the home, the boat and its animator; MakeBoat sets Grandpa and the two
// detectors.
class RiverTest : public mission_test::MissionTest {
 protected:
  RiverTest() {
    // Without gravity nothing sinks out of its lane between frames.
    engine_.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    // The templates name their components as text, such as "BoxCollider2D" and "SpriteRenderer",
    // so these types are registered before a template can be used.
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    MakeMission();
  }

  // Runs the setup while the component still belongs to no object, so its fields are filled in
  // before it can start. For the same reason a setup must not reach for the component's object or
  // transform. Ownership then passes to the object, and the returned pointer is good only while
  // the component lives there.
  template <class T>
  T* Attach(engine::GameObject* o, std::function<void(T&)> setup = {}) {
    auto c = std::make_unique<T>();
    if (setup) setup(*c);
    return static_cast<T*>(o->AttachComponent(std::move(c)));
  }

  // Parses the text in memory; the path is only a label and no file is opened here. Bad JSON fails
  // the test with the parser's message, but the prefab is still returned.
  std::shared_ptr<engine::Prefab> Template(const std::string& text) {
    auto prefab = std::make_shared<engine::Prefab>();
    prefab->path = "river_template.json";
    std::string error;
    EXPECT_TRUE(engine::ParseJson(text, prefab->root, error)) << error;
    return prefab;
  }

  // Pastes its arguments into the JSON unescaped. The sprites text holds bare members without
  // braces and must not be empty, as it follows a comma. The extra text adds whole components and
  // must begin with a comma, for example , {"type": "Animator"}. References in either can use the
  // ids root, main and water.
  static std::string Floating(const std::string& name, const std::string& type,
                              const std::string& sprites, const std::string& tag,
                              const std::string& extra = "") {
    return R"({"object": {"id": "root", "name": ")" + name + R"(", "tag": ")" + tag +
           R"(", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
             {"type": "BoxCollider2D", "size": [1, 0.6], "isTrigger": true})" +
           extra + R"(, {"type": ")" + type + R"(", )" + sprites + R"(}],
           "children": [
             {"id": "main", "name": "Main", "components": [{"type": "SpriteRenderer",
               "sortingLayerName": "Overlay", "sortingOrder": 50}]},
             {"id": "water", "name": "Water", "components": [{"type": "SpriteRenderer",
               "sortingLayerName": "Overlay", "sortingOrder": 50}]}]}})";
  }

  // Needs MakeBoatObject to have run, since the boat pointer is used right away.
  ForestBoat::ForestBoatSceneManager* MakeManager(
      std::function<void(ForestBoat::ForestBoatSceneManager&)> setup = {}) {
    auto* zone = engine::GameObject::Create("StartSpawnZone");
    zone->transform().SetPosition({10, 0, 0});
    return Attach<ForestBoat::ForestBoatSceneManager>(
        engine::GameObject::Create("River"), [&](ForestBoat::ForestBoatSceneManager& m) {
          m.player = boatObject_->handle();
          m.StartSpawnZone = zone->handle();
          m.movingStep = 2;
          m.spawnBetweenDelay = 3;
          m.startSpawnDelay = 1;
          m.logTemplate =
              Template(Floating("Log", "SpawnLog",
                                R"("log": {"ref": "main", "component": "SpriteRenderer"},
              "waterLog": {"ref": "water", "component": "SpriteRenderer"})",
                                "Untagged"));
          m.fishTemplate =
              Template(Floating("Fish", "SpawnFish",
                                R"("coin": {"ref": "main", "component": "SpriteRenderer"},
              "waterCoin": {"ref": "water", "component": "SpriteRenderer"})",
                                "notDetected"));
          // Comes last, so a test can override any of the values above while the manager is still
          // unattached.
          if (setup) setup(m);
        });
  }

  // The boat's object exists before the manager (which reads its lane); its controller is
  // attached by MakeBoat.
  void MakeBoatObject(bool withAnimator = true) {
    home_ = engine::GameObject::Create("BoatHome");
    boatObject_ = engine::GameObject::Create("Boat", &home_->transform());
    boatObject_->SetTag("Boat");
    boatObject_->AddComponent<engine::Rigidbody2D>()->SetBodyType(
        engine::RigidbodyType2D::Kinematic);
    auto* area = boatObject_->AddComponent<engine::BoxCollider2D>();
    area->SetSize({1, 1});
    // As a trigger the boat's area reports overlaps without physically blocking what it meets.
    area->SetIsTrigger(true);
    if (withAnimator) {
      boatAnimator_ = boatObject_->AddComponent<engine::Animator>();
      boatAnimator_->SetController(Controller(kBoatController));
    }
  }

  ForestBoat::ForestBoatController* MakeBoat() {
    auto* grandpaObject = engine::GameObject::Create("Grandpa");
    auto* figure = grandpaObject->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(
        engine_.assets().Load<engine::skeleton::SkeletonData>("skeletons/grandpa.json"));
    grandpa_ = grandpaObject->AddComponent<SpineCharacterNormalStateController>();
    // The controller below knows only the state names on the left; this table turns them into
    // skeleton animations, so "Crash" plays "sad". A name changed in one place must be changed in
    // the other.
    grandpa_->NormalStates = {{"Idle", "idle"}, {"Crash", "sad"}, {"Row", "sit"}};
    up_ = Attach<ForestBoat::ForestBoatCollisionDetector>(engine::GameObject::Create("Up"));
    down_ = Attach<ForestBoat::ForestBoatCollisionDetector>(engine::GameObject::Create("Down"));
    return Attach<ForestBoat::ForestBoatController>(boatObject_, [&](auto& b) {
      b.grandpaAnimation = grandpa_;
      b.crashStateName = "Crash";
      b.idleStateName = "Idle";
      b.rowingStateName = "Row";
      b.upDetector = up_;
      b.downDetector = down_;
      b.sfx_changeLine = mission_test::LocalAudio::Clip("lane");
    });
  }

  // Gives a collider to hand to a detector or the boat directly. It is parked at (50, 50), far
  // from the river, so the physics step does not make it meet the boat by itself.
  engine::Collider2D& Thing(const std::string& tag = "Untagged") {
    auto* o = engine::GameObject::Create("Thing");
    o->transform().SetPosition({50, 50, 0});
    o->SetTag(tag);
    return *o->AddComponent<engine::BoxCollider2D>();
  }

  // Counts 60 frames to a second. Adding a half rounds to the nearest frame, so a product that
  // lands just under a whole number does not lose one.
  void RunSeconds(float s) { engine_.RunFrames(static_cast<int>(s * 60 + 0.5f)); }

  engine::GameObject* home_ = nullptr;
  engine::GameObject* boatObject_ = nullptr;
  engine::Animator* boatAnimator_ = nullptr;
  SpineCharacterNormalStateController* grandpa_ = nullptr;
  ForestBoat::ForestBoatCollisionDetector* up_ = nullptr;
  ForestBoat::ForestBoatCollisionDetector* down_ = nullptr;
};

}  // namespace forestboat_test
