#pragma once
// Reading authored references to objects and components, assets by path, and operation
// arguments. References are set once every object of the document exists, through the place the
// value was read for (see LoadContext::Place).
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Value.h"

namespace engine {

// {"ref": "objectId"}; null means none.
namespace detail {
bool ReadRefId(const Json& j, std::string& id, std::string* component, LoadContext& ctx,
               const std::string& path);
}

template <>
struct FieldCodec<Handle<GameObject>> {
  static bool Read(const Json& j, Handle<GameObject>& out, LoadContext& ctx,
                   const std::string& path) {
    std::string id;
    if (!detail::ReadRefId(j, id, nullptr, ctx, path)) return false;
    if (id.empty()) {
      out.Reset();
      return true;
    }
    ctx.DeferReference(id, path, [place = ctx.CurrentPlace(&out)](GameObject* o) {
      *static_cast<Handle<GameObject>*>(place()) = Handle<GameObject>(o);
    });
    return true;
  }
};

// A component reference: {"ref": "objectId"} takes the first component of the field's type,
// {"ref": "objectId", "component": "TypeName"} a named type.
template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool Read(const Json& j, Handle<T>& out, LoadContext& ctx, const std::string& path) {
    std::string id, typeName;
    if (!detail::ReadRefId(j, id, &typeName, ctx, path)) return false;
    if (id.empty()) {
      out.Reset();
      return true;
    }
    ctx.DeferReference(
        id, path, [place = ctx.CurrentPlace(&out), &ctx, path, id, typeName](GameObject* o) {
          T* found = nullptr;
          if (typeName.empty())
            found = o->GetComponent<T>();
          else
            found = dynamic_cast<T*>(o->GetComponentByTypeName(typeName));
          if (!found) {
            ctx.Error(path,
                      "object '" + id + "' has no component " +
                          (typeName.empty() ? std::string("of the expected type") : typeName));
            return;
          }
          *static_cast<Handle<T>*>(place()) = Handle<T>(found);
        });
    return true;
  }
};

// Assets by content path; any type with a registered loader.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static bool Read(const Json& j, std::shared_ptr<T>& out, LoadContext& ctx,
                   const std::string& path) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    if (!j.is_string())
      return ctx.Error(path, "expected an asset path, found " + JsonKindName(j)), false;
    if (!ctx.assets()) return ctx.Error(path, "no asset store to load from"), false;
    out = ctx.assets()->template Load<T>(j.get<std::string>());
    if (!out) return ctx.Error(path, "cannot load asset '" + j.get<std::string>() + "'"), false;
    return true;
  }
};

// An operation argument: a literal, or {"ref": "objectId"}.
template <>
struct FieldCodec<Value> {
  static bool Read(const Json& j, Value& out, LoadContext& ctx, const std::string& path);
};

}  // namespace engine
