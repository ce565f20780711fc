#pragma once
// Reading authored values into C++ fields. Each supported field type has a FieldCodec; records
// (plain structs) describe their fields with a static Describe(StructBuilder<S>&), and enums
// list their names in EnumNames<E>. A wrong value is reported with file and JSON path, and the
// field keeps its default. This header knows no objects, components or assets: their codecs
// are in ObjectFieldCodecs.h.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

namespace engine {

template <class T, class Enable = void>
struct FieldCodec;  // no codec: a compile error names the type

// Names for enum values, in value order starting at first: specialise for enums that content
// writes by name. Integers are accepted too: for a named enum only its listed values.
template <class E>
struct EnumNames {
  static constexpr bool defined = false;
};

#define ENGINE_ENUM_NAMES(E, ...)                                               \
  template <>                                                                   \
  struct engine::EnumNames<E> {                                                 \
    static constexpr bool defined = true;                                       \
    static const std::vector<std::pair<const char*, int>>& List() {             \
      static const std::vector<std::pair<const char*, int>> list = __VA_ARGS__; \
      return list;                                                              \
    }                                                                           \
  }

// An enumeration whose members and names are written once: LIST(X) calls X(name, value) for
// each member.
//   #define FRUIT(X) X(Apple, 0) X(Pear, 1)
//   enum class Fruit : int { FRUIT(ENGINE_ENUM_MEMBER) };
//   ENGINE_ENUM_NAMES_OF(Fruit, FRUIT);
#define ENGINE_ENUM_MEMBER(name, value) name = value,
#define ENGINE_ENUM_NAME_ENTRY(name, value) {#name, value},
#define ENGINE_ENUM_NAMES_OF(E, LIST) ENGINE_ENUM_NAMES(E, {LIST(ENGINE_ENUM_NAME_ENTRY)})

template <class E>
bool EnumFromName(const std::string& name, E& out) {
  if constexpr (EnumNames<E>::defined) {
    for (auto& [n, v] : EnumNames<E>::List())
      if (name == n) {
        out = static_cast<E>(v);
        return true;
      }
  }
  return false;
}

template <class E>
std::string EnumToName(E value) {
  if constexpr (EnumNames<E>::defined) {
    for (auto& [n, v] : EnumNames<E>::List())
      if (v == static_cast<int>(value)) return n;
  }
  return std::to_string(static_cast<int>(value));
}

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& j, bool& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_boolean())
      return ctx.Error(path, "expected a boolean, found " + JsonKindName(j)), false;
    out = j.get<bool>();
    return true;
  }
};

namespace detail {
// Whether an integer JSON number fits T; a wider number would be silently truncated.
template <class T>
bool IntegerFits(const Json& j) {
  if (j.is_number_unsigned())
    return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
  int64_t v = j.get<int64_t>();
  if constexpr (std::is_unsigned_v<T>)
    return v >= 0 && static_cast<uint64_t>(v) <= std::numeric_limits<T>::max();
  else
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}
std::string IntegerText(const Json& j);
template <class T>
std::string RangeText() {
  return std::to_string(std::numeric_limits<T>::min()) + ".." +
         std::to_string(std::numeric_limits<T>::max());
}
// Reads a JSON number into a float, refusing what a float cannot hold (the parser keeps
// doubles; beyond float's range the conversion is undefined). On refusal `why` says so.
bool NumberToFloat(const Json& j, float& out, std::string& why);
bool NumberToDouble(const Json& j, double& out, std::string& why);
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Json& j, T& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_number_integer())
      return ctx.Error(path, "expected an integer, found " + JsonKindName(j)), false;
    if (!detail::IntegerFits<T>(j))
      return ctx.Error(path, "integer " + detail::IntegerText(j) + " is out of range " +
                                 detail::RangeText<T>()),
             false;
    out = j.get<T>();
    return true;
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const Json& j, T& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_number())
      return ctx.Error(path, "expected a number, found " + JsonKindName(j)), false;
    std::string why;
    if constexpr (std::is_same_v<T, float>) {
      if (!detail::NumberToFloat(j, out, why)) return ctx.Error(path, why), false;
    } else {
      double d = 0;
      if (!detail::NumberToDouble(j, d, why)) return ctx.Error(path, why), false;
      out = static_cast<T>(d);
    }
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& j, std::string& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_string())
      return ctx.Error(path, "expected a string, found " + JsonKindName(j)), false;
    out = j.get<std::string>();
    return true;
  }
};

// Whether an integer is a value of E: one of its names' values when it has names, else any
// value of its underlying type.
template <class E>
bool EnumFromInteger(int64_t value, E& out) {
  if constexpr (EnumNames<E>::defined) {
    for (auto& [n, v] : EnumNames<E>::List())
      if (v == value) {
        out = static_cast<E>(v);
        return true;
      }
    return false;
  } else {
    using U = std::underlying_type_t<E>;
    bool fits;
    if constexpr (std::is_signed_v<U>)
      fits = value >= std::numeric_limits<U>::min() && value <= std::numeric_limits<U>::max();
    else
      fits = value >= 0 && static_cast<uint64_t>(value) <= std::numeric_limits<U>::max();
    if (!fits) return false;
    out = static_cast<E>(value);
    return true;
  }
}

// The accepted names of E, for error messages.
template <class E>
std::string EnumNameList() {
  std::string out;
  if constexpr (EnumNames<E>::defined) {
    for (auto& [n, v] : EnumNames<E>::List())
      out += (out.empty() ? "" : ", ") + std::string(n) + " (" + std::to_string(v) + ")";
  }
  return out;
}

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const Json& j, E& out, LoadContext& ctx, const std::string& path) {
    if (j.is_number_integer()) {
      bool fits = detail::IntegerFits<int64_t>(j);
      if (fits && EnumFromInteger(j.get<int64_t>(), out)) return true;
      std::string names = EnumNameList<E>();
      ctx.Error(path, "value " + detail::IntegerText(j) + " is not one of " +
                          (names.empty() ? "this enumeration's values" : names));
      return false;
    }
    if (j.is_string() && EnumFromName(j.get<std::string>(), out)) return true;
    ctx.Error(path, j.is_string()
                        ? "unknown value '" + j.get<std::string>() + "'"
                        : "expected an enumeration name or integer, found " + JsonKindName(j));
    return false;
  }
};

namespace detail {
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* keys,
                LoadContext& ctx, const std::string& path, const char* what);
}

template <>
struct FieldCodec<Vec2> {
  static bool Read(const Json& j, Vec2& out, LoadContext& ctx, const std::string& path) {
    float v[2] = {out.x, out.y};
    if (!detail::ReadFloats(j, v, 2, 2, "xy", ctx, path, "[x, y]")) return false;
    out = {v[0], v[1]};
    return true;
  }
};

template <>
struct FieldCodec<Vec3> {
  static bool Read(const Json& j, Vec3& out, LoadContext& ctx, const std::string& path) {
    float v[3] = {out.x, out.y, out.z};
    if (!detail::ReadFloats(j, v, 2, 3, "xyz", ctx, path, "[x, y] or [x, y, z]")) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
};

template <>
struct FieldCodec<Color> {
  static bool Read(const Json& j, Color& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<Json> {
  static bool Read(const Json& j, Json& out, LoadContext&, const std::string&) {
    out = j;
    return true;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const Json& j, std::vector<T>& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_array()) return ctx.Error(path, "expected an array, found " + JsonKindName(j)), false;
    // Items are read in place: deferred references point into the vector, so it is sized first.
    // A broken item is reported and left at its default so indices stay meaningful.
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      LoadContext::Place item(
          ctx, [i](void* v) { return &(*static_cast<std::vector<T>*>(v))[i]; }, typeid(T));
      FieldCodec<T>::Read(j[i], out[i], ctx, JsonPathChild(path, i));
    }
    return true;
  }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
  static bool Read(const Json& j, std::map<std::string, T>& out, LoadContext& ctx,
                   const std::string& path) {
    if (!j.is_object())
      return ctx.Error(path, "expected an object, found " + JsonKindName(j)), false;
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      LoadContext::Place entry(
          ctx,
          [key = it.key()](void* m) { return &(*static_cast<std::map<std::string, T>*>(m))[key]; },
          typeid(T));
      FieldCodec<T>::Read(it.value(), out[it.key()], ctx, JsonPathChild(path, it.key()));
    }
    return true;
  }
};

// Records.
template <class S>
class StructBuilder {
 public:
  using Reader = std::function<bool(S&, const Json&, LoadContext&, const std::string&)>;
  template <class M>
  StructBuilder& Field(const std::string& name, M S::*member) {
    fields_[name] = [member](S& s, const Json& j, LoadContext& ctx, const std::string& path) {
      LoadContext::Place field(
          ctx, [member](void* r) { return &(static_cast<S*>(r)->*member); }, typeid(M));
      return FieldCodec<M>::Read(j, s.*member, ctx, path);
    };
    return *this;
  }
  // A reader of its own: references it reads land where it reads them.
  StructBuilder& Custom(const std::string& name, Reader reader) {
    fields_[name] = [reader = std::move(reader)](S& s, const Json& j, LoadContext& ctx,
                                                 const std::string& path) {
      LoadContext::Place own(ctx, nullptr, nullptr, typeid(void));
      return reader(s, j, ctx, path);
    };
    return *this;
  }
  const std::map<std::string, Reader>& fields() const { return fields_; }

 private:
  std::map<std::string, Reader> fields_;
};

template <class S>
concept Describable = requires(StructBuilder<S>& b) {
  S::Describe(b);
};

template <Describable S>
struct FieldCodec<S> {
  static const StructBuilder<S>& Fields() {
    static const StructBuilder<S> builder = [] {
      StructBuilder<S> b;
      S::Describe(b);
      return b;
    }();
    return builder;
  }
  static bool Read(const Json& j, S& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_object())
      return ctx.Error(path, "expected an object, found " + JsonKindName(j)), false;
    auto& fields = Fields().fields();
    for (auto it = j.begin(); it != j.end(); ++it) {
      auto f = fields.find(it.key());
      std::string childPath = JsonPathChild(path, it.key());
      if (f == fields.end()) {
        ctx.Error(childPath, "unknown field '" + it.key() + "'");
        continue;
      }
      f->second(out, it.value(), ctx, childPath);
    }
    return true;
  }
};

}  // namespace engine
