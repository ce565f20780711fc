#pragma once
// The base of every behaviour attached to a scene object. All callbacks are optional and run
// inside an error boundary: a throw is logged with the object's name and ends only that call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/PointerEventData.h"
#include "engine/core/Reflected.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class TypeInfo;

class Component : public Reflected {
 public:
  Component();
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const { return live_; }

  const TypeInfo* typeInfo() const { return typeInfo_; }
  std::string_view typeName() const;

  // Routines owned by this component; they end when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

  const std::shared_ptr<void>& lifetime() const { return life_; }
  // Bumped whenever a component anywhere is added, removed, switched on or off; lets caches of
  // what an object's components say skip the asking while nothing changed.
  static unsigned stateVersion() { return stateVersion_; }
  inline bool IsDestroying() const;  // completed in GameObject.h

  // Lifecycle callbacks. The defaults of the three per-frame ones note that they were reached,
  // and the engine then stops calling that callback on this component: most components
  // override one of them or none. An override therefore never calls them.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() { unused_ |= 1u << kUpdateList; }
  virtual void OnPhysicsStep() { unused_ |= 1u << kPhysicsStepList; }
  virtual void OnLateUpdate() { unused_ |= 1u << kLateUpdateList; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Pointer callbacks; HandlesPointer tells the event system which ones this component takes.
  virtual bool HandlesPointer(PointerEventKind /*kind*/) const { return false; }
  virtual void OnPointer(PointerEventKind /*kind*/, PointerEventData& /*data*/) {}
  // Physics contacts reach components that also derive from engine::ContactHandler2D.

 private:
  friend class GameObject;
  friend class Engine;
  friend class TypeRegistry;
  friend class SceneLoader;
  friend class SceneManager;
  void RefreshLive();

  GameObject* owner_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
  std::shared_ptr<void> life_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;   // OnDestroy has run
  bool destroying_ = false;  // marked for destruction on its own
  int liveIndex_ = -1;       // slot in the engine's list of live components
  static inline unsigned stateVersion_ = 0;
  // The engine's lists of components to call each frame, and this component's slot in each.
  enum FrameList { kPhysicsStepList, kUpdateList, kLateUpdateList, kFrameListCount };
  unsigned unused_ = 0;  // a bit per list whose callback this type leaves to the default
  int frameIndex_[kFrameListCount] = {-1, -1, -1};
};

}  // namespace engine

// GameObject completes Component::GetComponent.
#include "engine/core/GameObject.h"
