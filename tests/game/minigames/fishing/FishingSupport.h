#pragma once
// A mission scene for the fishing games: the shared vocabulary with the success flag the
// pulling games write, and a float's own small state machine.
#include <functional>
#include <memory>
#include <string>

#include "tests/game/mission/MissionTestSupport.h"

namespace fishing_test {

inline const char* kFishingMission = R"({
  "parameters": [
    {"name": "isMissionStart", "type": "bool"},
    {"name": "ScenarioStep", "type": "int"},
    {"name": "CompleteAction", "type": "int"},
    {"name": "isCorrectAction_1", "type": "bool"},
    {"name": "isActionAnyElement", "type": "trigger"}
  ],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]
})";

// Calm until "Action", bobbing until "Catch" (or two seconds), then calm again.
inline const char* kFloatMachine = R"({
  "parameters": [{"name": "Action", "type": "trigger"}, {"name": "Catch", "type": "trigger"}],
  "layers": [{"name": "Base", "defaultState": "Calm", "states": [
    {"name": "Calm", "transitions": [{"to": "Action", "conditions": [{"parameter": "Action"}]}]},
    {"name": "Action", "clip": {"length": 2, "loop": false},
     "transitions": [{"to": "Caught", "conditions": [{"parameter": "Catch"}]},
                     {"to": "Calm", "exitTime": 1}]},
    {"name": "Caught", "clip": {"length": 0.5, "loop": false},
     "transitions": [{"to": "Calm", "exitTime": 1}]}]}]
})";

class FishingTest : public mission_test::MissionTest {
 protected:
  FishingTest() { MakeMission(kFishingMission); }

  engine::GameObject* Make(const std::string& name, engine::Vec3 position = {},
                           engine::GameObject* parent = nullptr) {
    auto* o = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    o->transform().SetPosition(position);
    return o;
  }
  template <class T>
  T* Attach(engine::GameObject* o, const std::function<void(T&)>& setup = {}) {
    auto c = std::make_unique<T>();
    if (setup) setup(*c);
    return static_cast<T*>(o->AttachComponent(std::move(c)));
  }
  void RunSeconds(float s) { engine_.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
  int Count() const { return animator_->GetInteger("CompleteAction"); }
};

}  // namespace fishing_test
