#pragma once
// The engine: time, scenes, assets, routines and the frame loop. Engine areas (physics, input,
// drawing, audio, animation) plug in as systems called at their place in the frame:
//   input -> physics steps -> per-frame callbacks -> routines -> animation -> late per-frame
//   -> deferred destruction -> drawing
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  virtual void OnPhysicsStep(float /*step*/) {}
  virtual void OnAfterPhysicsStep() {}
  virtual void OnAnimate() {}
  virtual void OnDraw() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Called once per frame after destruction, before drawing.
  virtual void OnEndOfFrame() {}
};

struct EngineOptions {
  std::string contentDir = engine::DefaultContentDir();
  // Fixed 1/60 s frames and exactly one physics step per frame.
  bool deterministic = true;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; one at a time.
  static Engine& Current();
  static Engine* CurrentOrNull();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return *scenes_; }
  AssetStore& assets() { return assets_; }
  RoutineScheduler& routines() { return routines_; }
  const EngineOptions& options() const { return options_; }

  void SetFrameClock(std::unique_ptr<FrameClock> clock);
  bool deterministic() const { return clock_->deterministic(); }
  void RunFrame();
  void RunFrames(int count);
  void SetApplicationPaused(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Bookkeeping for objects and components (used by GameObject and Component).
  void MarkLive(Component& c, bool live);
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  // Runs every pending start callback (components that became live since the last call).
  void RunPendingStarts();
  void FlushDestroyed();
  size_t liveComponentCount() const;

  // Runs a callback inside the error boundary: a throw is logged with the object and callback.
  template <class Fn>
  void Guard(const Component& c, const char* callback, Fn&& fn);
  static void ReportCallbackError(const Component& c, const char* callback, const char* what);

 private:
  // Calls one per-frame callback on the live components that may need it, in the order they
  // became live; a component whose callback turns out to be the default leaves the list.
  void ForEachLive(int list, void (Component::*callback)(), const char* name);
  template <class IndexOf>
  static void CloseGaps(std::vector<Component*>& list, IndexOf indexOf);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);

  EngineOptions options_;
  Time time_;
  std::unique_ptr<FrameClock> clock_;
  AssetStore assets_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<Component*> live_;
  std::vector<Component*> frameLists_[3];  // one per Component::FrameList
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<GameObject>> pendingDestroyObjects_;
  std::vector<Handle<Component>> pendingDestroyComponents_;
  bool quitRequested_ = false;
  double physicsAccumulator_ = 0;
  Engine* previous_ = nullptr;
};

template <class Fn>
void Engine::Guard(const Component& c, const char* callback, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ReportCallbackError(c, callback, e.what());
  } catch (...) {
    ReportCallbackError(c, callback, "unknown error");
  }
}

}  // namespace engine
