#pragma once
// The reflection core, below the object model: it knows values, records and enumerations but no
// objects, components or assets (TypeRegistry.h adds those for the types that use them).
// Every type that content names is registered here: its name, a factory, the fields that scene
// documents set, the operations that clip events, action lists and scripts call by name with zero
// or one argument, and its animatable float properties. Types describe themselves in a static
// Describe(TypeBuilder<T>&); registration is explicit (each area has a Register...Types call)
// so nothing depends on static initialisation order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Reflected.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;

struct FieldInfo {
  std::string name;
  std::function<bool(Reflected&, const Json&, LoadContext&, const std::string& path)> read;
};

struct OperationInfo {
  std::string name;
  ArgKind argument = ArgKind::None;
  std::string argumentType;  // readable, for errors
  // Converts the argument and calls; on a bad argument returns false with a reason.
  std::function<bool(Reflected&, const Value&, std::string& error)> call;
};

struct FloatPropertyInfo {
  std::string name;
  std::function<float(Reflected&)> get;
  std::function<void(Reflected&, float)> set;
};

class TypeInfo {
 public:
  const std::string& name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  bool abstract() const { return !factory_; }
  bool IsA(const TypeInfo& other) const;
  std::unique_ptr<Reflected> Create() const { return factory_ ? factory_() : nullptr; }

  // Own entries first, then the base chain.
  const FieldInfo* FindField(std::string_view name) const;
  const OperationInfo* FindOperation(std::string_view name) const;
  const FloatPropertyInfo* FindFloatProperty(std::string_view name) const;

 private:
  friend class TypeRegistry;
  template <class T>
  friend class TypeBuilder;
  std::string name_;
  std::type_index type_ = typeid(void);
  const TypeInfo* base_ = nullptr;
  std::function<std::unique_ptr<Reflected>()> factory_;
  std::vector<FieldInfo> fields_;
  std::vector<OperationInfo> operations_;
  std::vector<FloatPropertyInfo> floats_;
};

// Converting an operation argument into a C++ parameter.
template <class A, class Enable = void>
struct ArgTraits;

template <>
struct ArgTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::Text;
  static bool From(const Value& v, std::string& out, std::string& err);
};
template <>
struct ArgTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static bool From(const Value& v, int& out, std::string& err);
};
template <>
struct ArgTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static bool From(const Value& v, float& out, std::string& err);
};
template <>
struct ArgTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static bool From(const Value& v, bool& out, std::string& err);
};
template <class E>
struct ArgTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr ArgKind kind = ArgKind::Int;
  static bool From(const Value& v, E& out, std::string& err) {
    if (auto* i = v.integer()) {
      if (EnumFromInteger(*i, out)) return true;
      std::string names = EnumNameList<E>();
      err = "value " + std::to_string(*i) + " is not one of " +
            (names.empty() ? "this enumeration's values" : names);
      return false;
    }
    if (auto* t = v.text(); t && EnumFromName(*t, out)) return true;
    err = "expected an integer or a value name, got " + v.Describe();
    return false;
  }
};
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Inherits the fields, operations and properties of a registered base type.
  template <class B>
  TypeBuilder& Base();

  template <class M>
  TypeBuilder& Field(const std::string& name, M T::*member) {
    info_.fields_.push_back(
        {name, [member](Reflected& o, const Json& j, LoadContext& ctx, const std::string& path) {
           T& object = static_cast<T&>(o);
           LoadContext::Place field(
               ctx, &object, [member](void* t) { return &(static_cast<T*>(t)->*member); },
               typeid(M));
           return FieldCodec<M>::Read(j, object.*member, ctx, path);
         }});
    return *this;
  }
  TypeBuilder& CustomField(
      const std::string& name,
      std::function<bool(T&, const Json&, LoadContext&, const std::string&)> read) {
    info_.fields_.push_back(
        {name, [read](Reflected& o, const Json& j, LoadContext& ctx, const std::string& path) {
           // A reader of its own: references it reads land where it reads them.
           LoadContext::Place own(ctx, nullptr, nullptr, typeid(void));
           return read(static_cast<T&>(o), j, ctx, path);
         }});
    return *this;
  }

  template <class R>
  TypeBuilder& Op(const std::string& name, R (T::*fn)()) {
    info_.operations_.push_back(
        {name, ArgKind::None, "none", [fn](Reflected& o, const Value& v, std::string& err) {
           if (v.kind() != ArgKind::None) {
             err = "takes no argument, got " + v.Describe();
             return false;
           }
           (static_cast<T&>(o).*fn)();
           return true;
         }});
    return *this;
  }
  template <class R, class A>
  TypeBuilder& Op(const std::string& name, R (T::*fn)(A)) {
    using D = std::remove_cvref_t<A>;
    info_.operations_.push_back({name, ArgTraits<D>::kind, ArgKindName(ArgTraits<D>::kind),
                                 [fn](Reflected& o, const Value& v, std::string& err) {
                                   D arg{};
                                   if (!ArgTraits<D>::From(v, arg, err)) return false;
                                   (static_cast<T&>(o).*fn)(arg);
                                   return true;
                                 }});
    return *this;
  }
  // An operation written as a lambda taking the object and, optionally, one argument.
  template <class A>
  TypeBuilder& OpWith(const std::string& name, std::function<void(T&, A)> fn) {
    using D = std::remove_cvref_t<A>;
    info_.operations_.push_back({name, ArgTraits<D>::kind, ArgKindName(ArgTraits<D>::kind),
                                 [fn](Reflected& o, const Value& v, std::string& err) {
                                   D arg{};
                                   if (!ArgTraits<D>::From(v, arg, err)) return false;
                                   fn(static_cast<T&>(o), arg);
                                   return true;
                                 }});
    return *this;
  }

  TypeBuilder& FloatProperty(const std::string& name, std::function<float(T&)> get,
                             std::function<void(T&, float)> set) {
    info_.floats_.push_back({name, [get](Reflected& o) { return get(static_cast<T&>(o)); },
                             [set](Reflected& o, float v) { set(static_cast<T&>(o), v); }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
concept SelfDescribing = requires(TypeBuilder<T>& b) {
  T::Describe(b);
};

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  // Registers T under a name and lets it describe itself. Registering T again is harmless (the
  // first registration stays); a different type under a taken name is refused and logged, since
  // live components and lookups by type still point at the first one. Returns null when refused.
  template <class T>
  const TypeInfo* Register(const std::string& name) {
    if (auto* existing = Find(std::type_index(typeid(T)))) return existing;
    TypeInfo* info = Add(name, typeid(T));
    if (!info) return nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      info->factory_ = [] { return std::unique_ptr<Reflected>(new T()); };
    TypeBuilder<T> builder(*info);
    if constexpr (SelfDescribing<T>) T::Describe(builder);
    return info;
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }
  const TypeInfo* TypeOf(const Reflected& object) const {
    return Find(std::type_index(typeid(object)));
  }
  std::vector<std::string> TypeNames() const;

  // Calls an operation by name; an unknown name or a wrong argument is logged and nothing is
  // called. `where` names the caller in the message (an object path, a clip, a script line).
  bool Call(Reflected& target, std::string_view operation, const Value& argument,
            const std::string& where = "") const;
  // Calls the operation on every component of the object that has it; an error when none has.
  bool CallOnObject(GameObject& target, std::string_view operation, const Value& argument) const;
  // Whether any registered type has the operation (for the content validator).
  bool AnyTypeHasOperation(std::string_view operation) const;

 private:
  TypeInfo* Add(const std::string& name, std::type_index type);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
  static_assert(std::is_base_of_v<B, T>);
  const TypeInfo* base = TypeRegistry::Global().Find<B>();
  assert(base && "register the base type first");
  info_.base_ = base;
  return *this;
}

}  // namespace engine
