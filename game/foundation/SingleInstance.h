#pragma once
// The one instance of a component class that the rest of the game reaches as T::Instance().
// The slot is a handle: it reads empty once its object is destroyed, so an unloaded or reloaded
// scene never leaves an old instance (or its state) behind for the next one.
//
//   class AudioController : public engine::Component, public SingleInstance<AudioController> {
//    ...
//   };
//   void AudioController::OnCreate() {
//     if (!ClaimInstance("AudioController already instanced!", Duplicate::Deactivate)) return;
//     ...
//   }
//
// A mini-game keeps operations class-wide for its callers and backs them with the loaded scene's
// instance:  static void Reset() { if (auto* m = Instance()) m->ResetRound(); }
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace GameFoundation {

// What a second live instance does when it finds the slot taken.
enum class Duplicate {
  Disable,     // the component is disabled and stays out of the way
  Deactivate,  // its whole object is switched off
  Throw,       // its start-up fails: the scene is misconfigured
  Stay,        // it stays as it is, only not reachable as the instance
};

// The warning several classes log for a second instance, in the game's own words.
inline std::string AlreadyExistsWarning(std::string_view typeName) {
  return std::string(typeName) + " уже существует в игре! Можеть быть только один.";
}

template <class T>
class SingleInstance {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  // Takes the slot unless another live instance holds it. A later one logs the warning (when it
  // is not empty) on its own object, reacts as asked and gets false.
  bool ClaimInstance(std::string_view duplicateWarning, Duplicate reaction = Duplicate::Disable) {
    T* self = Self();
    if (T* current = instance_.Get(); current && current != self) {
      if (reaction == Duplicate::Throw) throw std::runtime_error(std::string(duplicateWarning));
      if (!duplicateWarning.empty())
        engine::Log::Warning(std::string(duplicateWarning), &self->gameObject());
      if (reaction == Duplicate::Disable) self->SetEnabled(false);
      if (reaction == Duplicate::Deactivate) self->gameObject().SetActive(false);
      return false;
    }
    instance_ = self;
    return true;
  }
  // The newest instance takes the slot: for screens that come back with every load of their
  // scene.
  void TakeInstance() { instance_ = Self(); }
  bool IsInstance() const { return instance_.Get() == Self(); }
  // Tests and restarts begin without one.
  static void ReleaseInstance() { instance_.Reset(); }

 private:
  T* Self() { return static_cast<T*>(this); }
  const T* Self() const { return static_cast<const T*>(this); }
  static inline engine::Handle<T> instance_;
};

}  // namespace GameFoundation
