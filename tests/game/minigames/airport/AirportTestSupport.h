/*
 * Builds the scene that the seat and airport tests share on top of MissionTest: sound, physics
 * without gravity, a camera, four audio sources and finally the mission made from kAirportMission.
 * Tests drive a component with Send, turn world points into pointer positions with Screen, run
 * frames on engine_ and then read the mission's parameters or the clips from TakePlays. The sound
 * record behind audio_ is shared state: plays pile up in it until TakePlays clears it.
 */
#pragma once
// An airport game in a test: a mission whose state machine declares what the games write, a
// camera, 2D physics, and the mission's own audio sources so every sound is recorded.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/mission/MissionAudioSourceController.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace airport_test {

// The only state has no transitions, so nothing uses up a trigger once a game sets it, and a test
// can still read it with GetBool.
inline const char* kAirportMission = R"({
  "parameters": [
    {"name": "isMissionStart", "type": "bool"},
    {"name": "ScenarioStep", "type": "int"},
    {"name": "CompleteAction", "type": "int"},
    {"name": "ActionElement", "type": "int"},
    {"name": "DraggedElement", "type": "int"},
    {"name": "isCorrectAction_1", "type": "bool"},
    {"name": "isCorrectAction_2", "type": "bool"},
    {"name": "isCorrectAction_3", "type": "bool"},
    {"name": "isActionAnyElement", "type": "trigger"},
    {"name": "SPC_PaperplaneRecolor", "type": "trigger"}
  ],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]
})";

class AirportTest : public mission_test::MissionTest {
 protected:
  AirportTest() : audio_(engine_.AddSystem<engine::AudioSystem>()) {
    engine_.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    engine::RegisterPhysicsTypes();
    engine::RegisterAudioTypes();
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera_ = cameraObject->AddComponent<engine::Camera>();
    auto* sounds = engine::GameObject::Create("MissionAudio");
    auto sources = std::make_unique<MissionAudioSourceController>();
    for (auto* slot : {&sources->Music, &sources->Sound, &sources->Voice, &sources->Sound_Action}) {
      auto* s = engine::GameObject::Create("Source", &sounds->transform())
                    ->AddComponent<engine::AudioSource>();
      // With play on awake off, creating a source cannot add an entry to the sound record.
      s->SetPlayOnAwake(false);
      *slot = s;
    }
    sounds->AttachComponent(std::move(sources));
    MakeMission(kAirportMission);
  }

  std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    // The name given here is what the record reports for each play, so tests compare plain names.
    return std::make_shared<engine::AudioClip>(name, 600, 1, std::vector<float>(600, 0.1f));
  }
  // The clips started since the last call, in order (stops left out).
  std::vector<std::string> TakePlays() {
    std::vector<std::string> out;
    for (auto& r : audio_.headless()->records())
      if (r.action != engine::AudioPlayAction::Stop) out.push_back(r.clip);
    // Clearing drops the stops as well, so a second call with no new sound returns an empty list.
    audio_.headless()->ClearRecords();
    return out;
  }
  engine::Vec2 Screen(engine::Vec2 world) const {
    return camera_->WorldToScreenPoint({world, 0}).xy();
  }
  // The event goes straight to the component with no search for what lies under the pointer. A
  // switched-off touch area therefore does not hold it back, and the component has to refuse it
  // itself. The hit is filled in only for components that read world positions.
  static void Send(engine::Component& c, engine::PointerEventKind kind, engine::Vec2 screen = {},
                   engine::Vec3 hit = {}, bool withHit = false) {
    engine::PointerEventData data;
    data.position = screen;
    if (withHit) {
      data.currentHit.gameObject = &c.gameObject();
      data.currentHit.worldPosition = hit;
    }
    c.OnPointer(kind, data);
  }
  // A kinematic body with a box touch area (a trigger, so drop areas notice it).
  static void Body(engine::GameObject& o, engine::Vec2 size) {
    o.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = o.AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
  }

  engine::AudioSystem& audio_;
  engine::Camera* camera_ = nullptr;
};

}  // namespace airport_test
