#pragma once
// Reads the members of one authored JSON object: unknown members are reported (a typo must not
// pass silently), required ones that are missing too, and each value goes through its FieldCodec
// so wrong types are reported with the file and JSON path.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

class JsonFields {
 public:
  // Reports when j is not an object (then every read finds nothing) and every member not in known.
  JsonFields(const Json& j, LoadContext& ctx, std::string path,
             std::initializer_list<std::string_view> known);

  bool isObject() const { return object_ != nullptr; }
  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view key) const { return JsonPathChild(path_, key); }
  LoadContext& context() const { return ctx_; }

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const;
  // Missing: reported, returns null.
  const Json* Require(std::string_view key) const;

  // Leaves out untouched when the member is missing; false when missing or unreadable.
  template <class T>
  bool Read(std::string_view key, T& out) const {
    const Json* value = Find(key);
    return value && FieldCodec<T>::Read(*value, out, ctx_, PathOf(key));
  }
  template <class T>
  bool ReadRequired(std::string_view key, T& out) const {
    const Json* value = Require(key);
    return value && FieldCodec<T>::Read(*value, out, ctx_, PathOf(key));
  }

 private:
  const Json* object_ = nullptr;
  LoadContext& ctx_;
  std::string path_;
};

// Reports "expected an array" for anything else; a missing member reads as an empty array.
const Json& ArrayMember(const JsonFields& fields, std::string_view key);

}  // namespace engine
