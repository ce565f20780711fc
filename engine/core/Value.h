#pragma once
// A single argument of an operation called by name (clip events, action lists, scripts).
#include <string>
#include <variant>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;

enum class ArgKind { None, Text, Int, Float, Bool, Object, Asset };
const char* ArgKindName(ArgKind kind);

class Value {
 public:
  Value() = default;
  static Value Text(std::string v) { return Value(Storage(std::move(v))); }
  static Value Int(int v) { return Value(Storage(v)); }
  static Value Float(float v) { return Value(Storage(v)); }
  static Value Bool(bool v) { return Value(Storage(v)); }
  static Value Object(Handle<GameObject> v) { return Value(Storage(std::move(v))); }

  ArgKind kind() const;
  const std::string* text() const { return std::get_if<std::string>(&v_); }
  const int* integer() const { return std::get_if<int>(&v_); }
  const float* real() const { return std::get_if<float>(&v_); }
  const bool* boolean() const { return std::get_if<bool>(&v_); }
  GameObject* object() const;
  // Readable form for error messages and the trace.
  std::string Describe() const;

 private:
  using Storage = std::variant<std::monostate, std::string, int, float, bool, Handle<GameObject>>;
  explicit Value(Storage s) : v_(std::move(s)) {}
  Storage v_;
};

}  // namespace engine
