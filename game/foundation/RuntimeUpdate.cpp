#include "game/foundation/RuntimeUpdate.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace GameFoundation {

namespace {
// Adopted systems (delay and shader processes) while registered; once removed they wait in
// the finished list until the pass is over, since the one removing itself is still running.
// The lists are never destroyed: processes still adopted at exit unregister themselves from
// them, and statics end in no order that could be relied on.
std::vector<std::unique_ptr<IRunSystem>>& Adopted() {
  static auto& adopted = *new std::vector<std::unique_ptr<IRunSystem>>();
  return adopted;
}
std::vector<std::unique_ptr<IRunSystem>>& Finished() {
  static auto& finished = *new std::vector<std::unique_ptr<IRunSystem>>();
  return finished;
}
void Release(IRunSystem* runSystem) {
  auto& adopted = Adopted();
  for (auto it = adopted.begin(); it != adopted.end(); ++it)
    if (it->get() == runSystem) {
      Finished().push_back(std::move(*it));
      adopted.erase(it);
      return;
    }
}
float GameTime() { return engine::Engine::Current().time().time(); }
}  // namespace

RunList<IRunSystem>& RuntimeUpdate::runSystems() {
  static auto& list = *new RunList<IRunSystem>();
  return list;
}

RunList<IFixedRunSystem>& RuntimeUpdate::fixedRunSystems() {
  static auto& list = *new RunList<IFixedRunSystem>();
  return list;
}

void RuntimeUpdate::Initialize() {
  if (_instance) return;
  engine::GameObject* object = engine::GameObject::Create("[RuntimeUpdate]");
  object->DontDestroyOnLoad();
  _instance = object->AddComponent<RuntimeUpdate>();
}

void RuntimeUpdate::AddRunSystem(IRunSystem* runSystem) {
  if (!runSystem) return;
  runSystems().Add(runSystem);
  // Read back from the list because Add refuses a duplicate, which must not raise the count.
  _activeRunSystemCount = static_cast<int>(runSystems().size());
}

void RuntimeUpdate::RemoveRunSystem(IRunSystem* runSystem) {
  if (_activeRunSystemCount > 0 && runSystems().Remove(runSystem)) {
    _activeRunSystemCount = static_cast<int>(runSystems().size());
    Release(runSystem);
  }
}

IRunSystem* RuntimeUpdate::Adopt(std::unique_ptr<IRunSystem> runSystem) {
  IRunSystem* raw = runSystem.get();
  if (!raw) return nullptr;
  if (IsRunSystemRegistered(raw)) return raw;
  Adopted().push_back(std::move(runSystem));
  AddRunSystem(raw);
  return raw;
}

void RuntimeUpdate::AddFixedRunSystem(IFixedRunSystem* fixedRunSystem) {
  if (!fixedRunSystem) return;
  fixedRunSystems().Add(fixedRunSystem);
  _activeFixedRunSystemCount = static_cast<int>(fixedRunSystems().size());
}

void RuntimeUpdate::RemoveFixedRunSystem(IFixedRunSystem* fixedUpdateSystem) {
  if (_activeFixedRunSystemCount > 0 && fixedRunSystems().Remove(fixedUpdateSystem))
    _activeFixedRunSystemCount = static_cast<int>(fixedRunSystems().size());
}

void RuntimeUpdate::DelayedAction(float delay, std::function<void()> action) {
  if (delay <= 0) {
    if (action) action();
    return;
  }
  Adopt(std::make_unique<DelayProcess>(std::move(action), GameTime() + delay));
}

void RuntimeUpdate::DelayProcess::Run() {
  if (GameTime() < _delay) return;
  // Removed first (it stays alive until the pass is over): the callback may schedule again.
  RemoveRunSystem(this);
  if (_callback) _callback();
}

void RuntimeUpdate::OnUpdate() {
  runSystems().Pass([](IRunSystem* s) { s->Run(); });
  Finished().clear();
}

void RuntimeUpdate::OnPhysicsStep() {
  fixedRunSystems().Pass([](IFixedRunSystem* s) { s->FixedRun(); });
}

void RuntimeUpdate::OnDestroy() {
  if (_instance.Get() == this) _instance.Reset();
}

void RuntimeUpdate::ResetForTests() {
  runSystems().Clear();
  fixedRunSystems().Clear();
  Adopted().clear();
  Finished().clear();
  _activeRunSystemCount = 0;
  _activeFixedRunSystemCount = 0;
  _instance.Reset();
}

}  // namespace GameFoundation
