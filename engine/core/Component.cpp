/*
 * Keeps live_ in step with the enabled flag, creation, destruction and the object's activity, and
 * tells the engine and the component's own callbacks when it flips. Routines go to the engine's
 * runner with this component as their owner. The accessors dereference owner_, which is null after
 * construction, so a component's constructor must not call them.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Component::Component() : life_(std::make_shared<char>(0)) {}
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::name() const { return owner_->name(); }

std::string_view Component::typeName() const {
  return typeInfo_ ? std::string_view(typeInfo_->name()) : std::string_view("Component");
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  bool should = enabled_ && created_ && !IsDestroying() && owner_->activeInHierarchy();
  if (should == live_) return;
  // Set before the callbacks, so a SetEnabled(false) inside OnEnable sees a real change and runs
  // OnDisable at once, nested in OnEnable.
  live_ = should;
  ++stateVersion_;
  Engine& e = engine();
  e.MarkLive(*this, should);
  if (should) {
    e.Guard(*this, "OnEnable", [&] { OnEnable(); });
  } else {
    e.Guard(*this, "OnDisable", [&] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Neither enabled_ nor live_ is tested: a disabled component on an active object may start
  // routines.
  if (!owner_ || !owner_->activeInHierarchy() || IsDestroying()) {
    Log::Error("Cannot start a routine on " + (owner_ ? owner_->FullPath() : std::string("?")) +
                   ": the object is inactive",
               owner_);
    return {};
  }
  return RoutineHandle(engine().routines().Start(*this, std::move(routine)));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (auto state = handle.state().lock()) engine().routines().Stop(state);
  handle.Reset();
}

void Component::StopAllRoutines() { engine().routines().StopAllOf(*this); }

}  // namespace engine
