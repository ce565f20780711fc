#pragma once
// A scene-document field whose value is checked before it is taken: a refused value is reported
// with the file and JSON path, and the field keeps its default.
#include <string>
#include <type_traits>

#include "engine/core/TypeRegistry.h"

namespace engine::physics {

template <class T, class V>
void CheckedField(TypeBuilder<T>& b, const std::string& name, V T::*member,
                  const char* (*problem)(std::type_identity_t<V>),
                  std::string (*format)(std::type_identity_t<V>)) {
  b.CustomField(name, [=](T& object, const Json& json, LoadContext& ctx, const std::string& path) {
    V value = object.*member;
    // The value is checked on a copy; a reference in it is set later, into the field itself.
    LoadContext::Place field(
        ctx, &object, [member](void* o) { return &(static_cast<T*>(o)->*member); }, typeid(V));
    if (!FieldCodec<V>::Read(json, value, ctx, path)) return false;
    if (const char* why = problem(value)) {
      ctx.Error(path, name + " " + format(value) + " refused: " + why);
      return false;
    }
    object.*member = value;
    return true;
  });
}

}  // namespace engine::physics
