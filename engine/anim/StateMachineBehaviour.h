#pragma once
// A small object attached to a state of a controller: the animator calls it when the state is
// entered and left (and on every update in between). Types derive from this, register with the
// TypeRegistry, and declare their settings as registry fields; each Animator gets its own
// instances, made from the settings written in the controller asset.
#include <memory>
#include <string>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Json.h"
#include "engine/core/Reflected.h"

namespace engine {

class Animator;
class LoadContext;
class TypeInfo;

class StateMachineBehaviour : public Reflected {
 public:
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                            int /*layer*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                             int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                           int /*layer*/) {}
};

// Creates a behaviour of a registered type and applies the settings member by member; problems
// are reported through ctx under path. When clean is given it receives the members that applied
// without a problem. Returns null when the type is not a creatable state behaviour.
std::unique_ptr<StateMachineBehaviour> CreateBehaviour(const TypeInfo& type, const Json& settings,
                                                       LoadContext& ctx, const std::string& path,
                                                       Json* clean = nullptr);

}  // namespace engine
