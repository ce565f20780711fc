/*
 * Reads lists of bound operations from scene JSON and runs them. Read fills one call per array
 * entry and reports mistakes with their JSON path; Invoke later looks up the target and component
 * of each call at that moment and passes the operation to the type registry, then runs the code
 * listeners.
 */
#include "engine/core/ActionList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void ActionList::Invoke() {
  auto calls = calls_;  // a call may change this list
  for (auto& call : calls) {
    GameObject* target = call.target.Get();
    if (!target) continue;
    auto& registry = TypeRegistry::Global();
    // Without a component name the registry gets the whole object, so no single component has to
    // be found.
    if (call.component.empty()) {
      registry.CallOnObject(*target, call.operation, call.argument);
      continue;
    }
    Component* c = target->GetComponentByTypeName(call.component);
    if (!c) {
      Log::Error(
          "No " + call.component + " on " + target->FullPath() + " for '" + call.operation + "'",
          target);
      continue;
    }
    registry.Call(*c, call.operation, call.argument, target->FullPath());
  }
  listeners_.Invoke();
}

bool FieldCodec<ActionList>::Read(const Json& j, ActionList& out, LoadContext& ctx,
                                  const std::string& path) {
  if (!j.is_array())
    return ctx.Error(path, "expected an array of calls, found " + JsonKindName(j)), false;
  out.calls().clear();
  // Sizing the list up front keeps calls lined up with array indexes; an entry that is not an
  // object stays in the list as a default call.
  out.calls().resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& node = j[i];
    std::string p = JsonPathChild(path, i);
    ActionCall& call = out.calls()[i];
    if (!node.is_object()) {
      ctx.Error(p, "expected a call object, found " + JsonKindName(node));
      continue;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
      std::string kp = JsonPathChild(p, it.key());
      if (it.key() == "target")
        FieldCodec<Handle<GameObject>>::Read(it.value(), call.target, ctx, kp);
      else if (it.key() == "component")
        FieldCodec<std::string>::Read(it.value(), call.component, ctx, kp);
      else if (it.key() == "op")
        FieldCodec<std::string>::Read(it.value(), call.operation, ctx, kp);
      else if (it.key() == "arg")
        FieldCodec<Value>::Read(it.value(), call.argument, ctx, kp);
      else
        ctx.Error(kp, "unknown key '" + it.key() + "' in a call");
    }
    // This only asks whether some registered type has the operation. It does not check it against
    // the named component, so a mismatch can still pass loading.
    if (call.operation.empty())
      ctx.Error(p, "a call needs an \"op\"");
    else if (!TypeRegistry::Global().AnyTypeHasOperation(call.operation))
      ctx.Error(JsonPathChild(p, "op"),
                "no registered type has an operation '" + call.operation + "'");
  }
  // Bad entries are reported through the context but do not make the read fail; only a value that
  // is not an array does.
  return true;
}

}  // namespace engine
