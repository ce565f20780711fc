/*
 * Steps registered systems once per frame or physics step and runs delayed actions as temporary
 * frame systems. The lists are static, so systems can register before Initialize, but nothing is
 * stepped until it has created the component. They hold bare pointers: whoever registers a system
 * must remove it before freeing it. A delayed action is owned by the pending list, moves to the
 * fired list when due, and is freed after the frame's pass.
 */
#include "game/foundation/RuntimeUpdate.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace GameFoundation {

namespace {
// Delay processes own themselves while registered; they are freed once they have fired.
std::vector<std::unique_ptr<RuntimeUpdate::DelayProcess>>& PendingDelays() {
  static std::vector<std::unique_ptr<RuntimeUpdate::DelayProcess>> delays;
  return delays;
}
std::vector<std::unique_ptr<RuntimeUpdate::DelayProcess>>& FiredDelays() {
  static std::vector<std::unique_ptr<RuntimeUpdate::DelayProcess>> fired;
  return fired;
}
float GameTime() { return engine::Engine::Current().time().time(); }
}  // namespace

RunList<IRunSystem>& RuntimeUpdate::runSystems() {
  static RunList<IRunSystem> list;
  return list;
}

RunList<IFixedRunSystem>& RuntimeUpdate::fixedRunSystems() {
  static RunList<IFixedRunSystem> list;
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
  if (_activeRunSystemCount > 0 && runSystems().Remove(runSystem))
    _activeRunSystemCount = static_cast<int>(runSystems().size());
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
  // Stores an absolute due time: a delay of 2 requested at time 10 fires in the first pass at 12
  // or later.
  auto process = std::make_unique<DelayProcess>(std::move(action), GameTime() + delay);
  AddRunSystem(process.get());
  PendingDelays().push_back(std::move(process));
}

void RuntimeUpdate::DelayProcess::Run() {
  if (GameTime() < _delay) return;
  RemoveRunSystem(this);
  // Keep this process alive until the pass is over: its callback runs from inside it.
  auto& pending = PendingDelays();
  for (auto it = pending.begin(); it != pending.end(); ++it)
    if (it->get() == this) {
      FiredDelays().push_back(std::move(*it));
      pending.erase(it);
      break;
    }
  // Called after the search has ended, as the callback may queue another delay and so reallocate
  // the pending list.
  if (_callback) _callback();
}

void RuntimeUpdate::OnUpdate() {
  runSystems().Pass([](IRunSystem* s) { s->Run(); });
  // Only now have the pass's callbacks returned, so none is destroyed while it runs.
  FiredDelays().clear();
}

void RuntimeUpdate::OnPhysicsStep() {
  fixedRunSystems().Pass([](IFixedRunSystem* s) { s->FixedRun(); });
}

void RuntimeUpdate::OnDestroy() {
  if (_instance.Get() == this) _instance.Reset();
}

void RuntimeUpdate::ResetForTests() {
  // The run lists are emptied before the owners, so no list keeps a pointer to a freed delay
  // process.
  runSystems().Clear();
  fixedRunSystems().Clear();
  PendingDelays().clear();
  FiredDelays().clear();
  _activeRunSystemCount = 0;
  _activeFixedRunSystemCount = 0;
  _instance.Reset();
}

}  // namespace GameFoundation
