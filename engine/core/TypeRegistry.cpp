/*
 * Stores descriptions of registered types and calls their operations by name. A call finds the
 * target's TypeInfo, walks from it through its base types to the operation, and passes the Value
 * to the stored callable; the ArgTraits converters turn such a Value into a C++ argument or an
 * error text. Failures to find, convert or run an operation end up in the log and as a false
 * result, so callers need no error handling of their own. Types must be registered before they can
 * be looked up.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

namespace engine {

// Compares descriptions by address, so it relies on each type having one TypeInfo. A type counts
// as being its own kind.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

// Searches the most derived type first, so a field there hides one of the same name in a base.
// FindOperation and FindFloatProperty follow the same order.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (auto& f : t->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (auto& o : t->operations_)
      if (o.name == name) return &o;
  return nullptr;
}

const FloatPropertyInfo* TypeInfo::FindFloatProperty(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (auto& p : t->floats_)
      if (p.name == name) return &p;
  return nullptr;
}

// On a mismatch the converters for text, numbers and bools leave out untouched and fill err.
bool ArgTraits<std::string>::From(const Value& v, std::string& out, std::string& err) {
  if (auto* t = v.text()) {
    out = *t;
    return true;
  }
  err = "expected text, got " + v.Describe();
  return false;
}

// Takes integers only: a float such as 2.0 is refused, not rounded.
bool ArgTraits<int>::From(const Value& v, int& out, std::string& err) {
  if (auto* i = v.integer()) {
    out = *i;
    return true;
  }
  err = "expected an integer, got " + v.Describe();
  return false;
}

bool ArgTraits<float>::From(const Value& v, float& out, std::string& err) {
  // Authored numbers like 1 arrive as integers; they are fine where a float is wanted.
  if (auto* f = v.real()) {
    out = *f;
    return true;
  }
  if (auto* i = v.integer()) {
    out = static_cast<float>(*i);
    return true;
  }
  err = "expected a number, got " + v.Describe();
  return false;
}

bool ArgTraits<bool>::From(const Value& v, bool& out, std::string& err) {
  if (auto* b = v.boolean()) {
    out = *b;
    return true;
  }
  err = "expected a bool, got " + v.Describe();
  return false;
}

// Unlike the converters above, this one overwrites out on failure, with null. A destroyed object
// fails too, because its handle no longer resolves.
bool ArgTraits<GameObject*>::From(const Value& v, GameObject*& out, std::string& err) {
  out = v.object();
  if (!out) err = "expected an object, got " + v.Describe();
  return out != nullptr;
}

TypeRegistry& TypeRegistry::Global() {
  // Built on first use, so registrations that run during static initialization already find it.
  static TypeRegistry registry;
  return registry;
}

TypeInfo* TypeRegistry::Add(const std::string& name, std::type_index type) {
  // A repeated name is refused even for the same type, and the null result tells the caller that
  // there is nothing to fill in.
  if (byName_.count(name)) {
    Log::Error("Type name '" + name + "' is already registered for another type; the second " +
               "registration is refused and the first kept");
    return nullptr;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name_ = name;
  info->type_ = type;
  // byName_ owns the description and byType_ only points to it. The heap allocation keeps that
  // address valid while the maps grow.
  TypeInfo* ref = info.get();
  byName_[name] = std::move(info);
  byType_[type] = ref;
  return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::TypeNames() const {
  std::vector<std::string> out;
  for (auto& [name, info] : byName_) out.push_back(name);
  return out;
}

// Returns true only if the operation ran and reported success. The optional where is text for the
// log: with "Room/Door" a message reads "Door.Open on Room/Door: ...".
bool TypeRegistry::Call(Reflected& target, std::string_view operation, const Value& argument,
                        const std::string& where) const {
  const TypeInfo* type = TypeOf(target);
  std::string at = where.empty() ? std::string() : " on " + where;
  if (!type) {
    Log::Error("Cannot call '" + std::string(operation) + "'" + at +
               ": the type is not registered");
    return false;
  }
  const OperationInfo* op = type->FindOperation(operation);
  if (!op) {
    Log::Error(type->name() + " has no operation '" + std::string(operation) + "'" + at);
    return false;
  }
  std::string error;
  bool ok = false;
  // An exception derived from std::exception becomes a log line and false here; other exceptions
  // pass through to the caller.
  try {
    ok = op->call(target, argument, error);
  } catch (const std::exception& e) {
    Log::Error(type->name() + "." + op->name + at + " failed: " + e.what());
    return false;
  }
  if (!ok) Log::Error(type->name() + "." + op->name + at + ": " + error);
  return ok;
}

bool TypeRegistry::CallOnObject(GameObject& target, std::string_view operation,
                                const Value& argument) const {
  // An operation may add or destroy components, which would upset a loop over the live list. The
  // handles are a snapshot, and each is resolved again just before its turn.
  std::vector<Handle<Component>> handles;
  for (auto& c : target.components()) handles.emplace_back(c.get());
  bool found = false;
  for (auto& h : handles) {
    Component* c = h.Get();
    if (!c || c->IsDestroying()) continue;
    const TypeInfo* type = TypeOf(*c);
    if (!type || !type->FindOperation(operation)) continue;
    // Set before the call, so the result says whether some component has the operation, not
    // whether it succeeded; Call logs failures itself.
    found = true;
    Call(*c, operation, argument, target.FullPath());
  }
  if (!found)
    Log::Error("No component on " + target.FullPath() + " has an operation '" +
                   std::string(operation) + "'",
               &target);
  return found;
}

// Checks the name without a target or any log output, going through the registered types and their
// bases until one matches.
bool TypeRegistry::AnyTypeHasOperation(std::string_view operation) const {
  for (auto& [name, info] : byName_)
    if (info->FindOperation(operation)) return true;
  return false;
}

}  // namespace engine
