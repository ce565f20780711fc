#pragma once
// Operations that scene data binds to buttons, triggers and timers: each entry names a target
// object, optionally a component type, an operation and one argument, all called through the
// type registry. Code can add listeners too.
//
//   "onClick": [{"target": {"ref": "door"}, "component": "Animator", "op": "SetTrigger",
//                "arg": "Open"}]
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectFieldCodecs.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;

struct ActionCall {
  Handle<GameObject> target;
  std::string component;  // empty: every component of the target that has the operation
  std::string operation;
  Value argument;
};

class ActionList {
 public:
  std::vector<ActionCall>& calls() { return calls_; }
  const std::vector<ActionCall>& calls() const { return calls_; }
  Event<>& listeners() { return listeners_; }
  int AddListener(std::function<void()> fn) { return listeners_.Add(std::move(fn)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  // Authored calls first, then code listeners. A call whose target is gone is skipped quietly
  // (its scene was unloaded); a call that fails is logged and the rest still run.
  void Invoke();
  bool empty() const { return calls_.empty() && listeners_.empty(); }

 private:
  std::vector<ActionCall> calls_;
  Event<> listeners_;
};

template <>
struct FieldCodec<ActionList> {
  static bool Read(const Json& j, ActionList& out, LoadContext& ctx, const std::string& path);
};

}  // namespace engine
