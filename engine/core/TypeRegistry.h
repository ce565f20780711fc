#pragma once
// The registry as the types with scene fields and operations see it: the reflection core with
// the codecs and operation arguments for objects, components and assets.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectFieldCodecs.h"
#include "engine/core/Reflection.h"

namespace engine {

template <>
struct ArgTraits<GameObject*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static bool From(const Value& v, GameObject*& out, std::string& err);
};

template <class C>
struct ArgTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static constexpr ArgKind kind = ArgKind::Object;
  static bool From(const Value& v, C*& out, std::string& err) {
    GameObject* o = v.object();
    if (!o) {
      err = "expected an object, got " + v.Describe();
      return false;
    }
    out = o->GetComponent<C>();
    if (!out) err = "object '" + o->name() + "' has no component of the expected type";
    return out != nullptr;
  }
};
// Assets: the argument is a content path.
template <class T>
struct ArgTraits<std::shared_ptr<T>> {
  static constexpr ArgKind kind = ArgKind::Asset;
  static bool From(const Value& v, std::shared_ptr<T>& out, std::string& err) {
    auto* path = v.text();
    if (!path) {
      err = "expected an asset path, got " + v.Describe();
      return false;
    }
    if (path->empty()) {
      out.reset();
      return true;
    }
    if (!AssetStore::Current()) {
      err = "no asset store";
      return false;
    }
    out = AssetStore::Current()->Load<T>(*path);
    if (!out) err = "cannot load asset '" + *path + "'";
    return out != nullptr;
  }
};

}  // namespace engine
