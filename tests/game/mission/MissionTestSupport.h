#pragma once
// A mission scene in a test: the animation, skeleton and game types, a fresh event bus, and a
// "Mission" object whose state machine declares the shared parameter vocabulary.
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/LoadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "game/GameTypes.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/mission/MissionAnimatorController.h"
#include "tests/support/EngineFixture.h"

namespace mission_test {

// Every parameter a mission writes, plus a few of the scene's own; states for direct plays and
// random clips.
inline const char* kMissionController = R"({
  "parameters": [
    {"name": "isMissionStart", "type": "bool"},
    {"name": "ScenarioStep", "type": "int"},
    {"name": "CompleteAction", "type": "int"},
    {"name": "DraggedElement", "type": "int"},
    {"name": "ActionElement", "type": "int"},
    {"name": "isCorrectAction_7", "type": "bool"},
    {"name": "isCorrectAction_8", "type": "bool"},
    {"name": "isActionAnyElement", "type": "trigger"},
    {"name": "RandomSeed", "type": "int", "default": 9},
    {"name": "TVShowIndex", "type": "int"},
    {"name": "MissionAbort", "type": "trigger"},
    {"name": "Lamp", "type": "bool"},
    {"name": "Score", "type": "int"}
  ],
  "layers": [
    {"name": "Base", "states": [{"name": "Idle"}, {"name": "Dance"}, {"name": "Jump"}]},
    {"name": "Extra", "states": [{"name": "Glow"}]}
  ]
})";

class MissionTest : public testing_support::EngineTest {
 protected:
  MissionTest() {
    engine::RegisterAnimTypes();
    engine::InstallSkeleton(engine_);
    RegisterGameTypes();
    engine::AnimatorSystem::Of(engine_);
    EventManager::EventsGameState::ResetForTests();
    EventManager::EventsButtons::ResetForTests();
    EventManager::EventsPopupWindow::ResetForTests();
    Configs::RootConfig::Reset();
    MissionAnimatorController::SetStandaloneStart(-1, -1);
  }
  ~MissionTest() override {
    EventManager::EventsGameState::ResetForTests();
    EventManager::EventsButtons::ResetForTests();
    Configs::RootConfig::Reset();
  }

  std::shared_ptr<engine::AnimatorController> Controller(const std::string& text) {
    engine::Json j;
    std::string error;
    EXPECT_TRUE(engine::ParseJson(text, j, error)) << error;
    engine::LoadContext ctx("test.controller.json", &engine_.assets());
    return engine::ParseAnimatorController(j, ctx);
  }

  // The mission object: its state machine, then its controller (which binds it at creation).
  MissionAnimatorController* MakeMission(const std::string& controllerText = kMissionController,
                                         const std::string& name = "Mission") {
    engine::GameObject* object = engine::GameObject::Create(name);
    animator_ = object->AddComponent<engine::Animator>();
    animator_->SetController(Controller(controllerText));
    mission_ = object->AddComponent<MissionAnimatorController>();
    return mission_;
  }

  // Every raise of the bus families from now on, as "Family.Name". The bus tells its observer
  // only about events someone listens to, so every event gets a listener that does nothing.
  static void Ignore() {}
  template <class Family, class E>
  static void ListenToAll() {
    for (auto& [name, value] : engine::EnumNames<E>::List())
      Family::StartListening(static_cast<E>(value), EventListener::Of(&Ignore));
  }
  void WatchBus() {
    ListenToAll<EventManager::EventsGameState, CoreLibrary::EventGameState>();
    ListenToAll<EventManager::EventsButtons, CoreLibrary::EventButtons>();
    EventManager::EventsGameState::SetObserver([this](CoreLibrary::EventGameState e) {
      raised_.push_back("EventsGameState." + engine::EnumToName(e));
    });
    EventManager::EventsButtons::SetObserver([this](CoreLibrary::EventButtons e) {
      raised_.push_back("EventsButtons." + engine::EnumToName(e));
    });
  }

  engine::Animator* animator_ = nullptr;
  MissionAnimatorController* mission_ = nullptr;
  std::vector<std::string> raised_;
};

}  // namespace mission_test
