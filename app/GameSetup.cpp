#include "app/GameSetup.h"

#include "app/automation/RaisedEvents.h"
#include "app/automation/TraceWriter.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/GameTypes.h"
#include "game/core/DebugGameManager.h"
#include "game/core/EventManager.h"
#include "game/foundation/GameTrace.h"
#include "game/foundation/RuntimeUpdate.h"
#include "game/mission/MissionAnimatorController.h"

namespace brightway {

namespace {
template <class Family, class Key>
void TraceFamily(const char* family) {
  Family::SetObserver([family](Key key) {
    automation::RaisedEvents().insert(std::string(family) + "." + engine::EnumToName(key));
    automation::Trace("event", {{"family", family}, {"name", engine::EnumToName(key)}});
  });
}

engine::Json ValueJson(const engine::Value& v) {
  if (auto* b = v.boolean()) return *b;
  if (auto* i = v.integer()) return *i;
  if (auto* f = v.real()) return *f;
  if (auto* t = v.text()) return *t;
  return v.Describe();
}

// Parameter writes of the screens, windows and panels (the animators of the start scene) and of
// the mission controller's state machine; and every scenario step.
void TraceScreenParameters() {
  static bool installed = false;  // the listener list outlives every engine of the process
  if (installed) return;
  installed = true;
  engine::Animator::anyParameterWritten().Add([](const engine::Animator& a, const std::string& name,
                                                 const engine::Value& value) {
    engine::Scene* scene = a.gameObject().scene();
    bool mission = a.gameObject().GetComponent<MissionAnimatorController>() != nullptr;
    if (!mission && (!scene || scene->buildIndex() != 0)) return;
    automation::Trace(
        "param", {{"object", a.gameObject().name()}, {"name", name}, {"value", ValueJson(value)}});
  });
  MissionAnimatorController::OnScenarioStepChangeWithIndex().Add([](int step) {
    automation::Trace("step", {{"value", step}});
  });
}
}  // namespace

void InstallGame(engine::Engine& engine, const CommandLine& options) {
  RegisterGameTypes();
  // A mission scene started on its own takes its first step and character from the command line.
  MissionAnimatorController::SetStandaloneStart(options.scenarioStep, options.character);
  Tools::DebugGameManager::SetForcedOn(options.debugOverlay);
  GameFoundation::GameTrace::SetSink(
      [](const std::string& kind, const engine::Json& fields) { automation::Trace(kind, fields); });
  TraceScreenParameters();
  // The scheduler exists before the first scene so its delayed actions are ready at start-up.
  GameFoundation::RuntimeUpdate::Initialize();
  TraceFamily<EventManager::EventsGameState, CoreLibrary::EventGameState>("EventsGameState");
  TraceFamily<EventManager::EventsButtons, CoreLibrary::EventButtons>("EventsButtons");
  TraceFamily<EventManager::EventsPopupWindow, CoreLibrary::EventPopupWindow>("EventsPopupWindow");
  if (auto* audio = engine.GetSystem<engine::AudioSystem>())
    audio->played().Add([](const engine::AudioPlayRecord& r) {
      automation::Trace("audio", {{"channel", r.channel},
                                  {"clip", r.clip},
                                  {"action", engine::AudioPlayActionName(r.action)}});
    });
}

}  // namespace brightway
