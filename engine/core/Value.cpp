/*
 * Reports what a Value holds, as a kind and as readable text for messages.
 */
#include "engine/core/Value.h"

#include "engine/core/GameObject.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "none";
    case ArgKind::Text:
      return "text";
    case ArgKind::Int:
      return "integer";
    case ArgKind::Float:
      return "float";
    case ArgKind::Bool:
      return "bool";
    case ArgKind::Object:
      return "object";
    case ArgKind::Asset:
      return "asset";
  }
  return "none";
}

ArgKind Value::kind() const {
  // The numbers are positions in the Storage variant, so reordering its alternatives means
  // changing these cases too. Asset is not among them: an asset path is held as text.
  switch (v_.index()) {
    case 1:
      return ArgKind::Text;
    case 2:
      return ArgKind::Int;
    case 3:
      return ArgKind::Float;
    case 4:
      return ArgKind::Bool;
    case 5:
      return ArgKind::Object;
    default:
      return ArgKind::None;
  }
}

// Null means either another kind or a destroyed object; kind() still says Object for the latter,
// which lets Describe tell them apart.
GameObject* Value::object() const {
  auto* h = std::get_if<Handle<GameObject>>(&v_);
  return h ? h->Get() : nullptr;
}

std::string Value::Describe() const {
  switch (kind()) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Text:
      return "text \"" + *text() + "\"";
    case ArgKind::Int:
      return "integer " + std::to_string(*integer());
    case ArgKind::Float:
      // std::to_string prints six decimals, so 0.5 reads "float 0.500000".
      return "float " + std::to_string(*real());
    case ArgKind::Bool:
      return std::string("bool ") + (*boolean() ? "true" : "false");
    case ArgKind::Object: {
      GameObject* o = object();
      return o ? "object " + o->FullPath() : "a destroyed object";
    }
    case ArgKind::Asset:
      break;
  }
  return "no argument";
}

}  // namespace engine
