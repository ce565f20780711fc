/*
 * Reads operation arguments from JSON and checks the reference form shared with the object and
 * component codecs. Literals are stored in the output at once. A reference is only validated here
 * and queued in the LoadContext, whose later resolve pass writes the object handle.
 */
#include "engine/core/ObjectFieldCodecs.h"

namespace engine {

namespace detail {

// Null succeeds with an empty id, which the handle codecs take as no reference. Failures are
// logged here, so callers just return false.
bool ReadRefId(const Json& j, std::string& id, std::string* component, LoadContext& ctx,
               const std::string& path) {
  id.clear();
  if (j.is_null()) return true;
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
    ctx.Error(path, "expected a reference {\"ref\": \"id\"}, found " + JsonKindName(j));
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "ref") continue;
    // "component" is accepted only when the caller passes somewhere to store it; for a plain
    // object reference it is an unexpected key.
    if (it.key() == "component" && component && it.value().is_string()) {
      *component = it.value().get<std::string>();
      continue;
    }
    ctx.Error(JsonPathChild(path, it.key()), "unexpected key '" + it.key() + "' in a reference");
    return false;
  }
  // Set last, so a rejected reference leaves id empty.
  id = j["ref"].get<std::string>();
  return true;
}

}  // namespace detail

bool FieldCodec<Value>::Read(const Json& j, Value& out, LoadContext& ctx, const std::string& path) {
  switch (j.type()) {
    case Json::value_t::null:
      out = Value();
      return true;
    case Json::value_t::boolean:
      out = Value::Bool(j.get<bool>());
      return true;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      // Checked before get<int>, which would narrow silently: 3000000000 does not fit a 32-bit
      // int.
      if (!detail::IntegerFits<int>(j)) {
        ctx.Error(path, "integer " + detail::IntegerText(j) + " is out of range " +
                            detail::RangeText<int>());
        return false;
      }
      out = Value::Int(j.get<int>());
      return true;
    case Json::value_t::number_float: {
      float f = 0;
      std::string why;
      if (!detail::NumberToFloat(j, f, why)) return ctx.Error(path, why), false;
      out = Value::Float(f);
      return true;
    }
    case Json::value_t::string:
      out = Value::Text(j.get<std::string>());
      return true;
    case Json::value_t::object: {
      std::string id;
      if (!detail::ReadRefId(j, id, nullptr, ctx, path)) return false;
      // CurrentPlace runs now, while the chain of places still describes this value; the setter
      // runs after reading has ended, when out may have been a working copy that was since moved.
      // Until then out keeps its old value.
      ctx.DeferReference(id, path, [place = ctx.CurrentPlace(&out)](GameObject* o) {
        *static_cast<Value*>(place()) = Value::Object(Handle<GameObject>(o));
      });
      return true;
    }
    default:
      ctx.Error(path,
                "expected an argument (text, number, bool or reference), found " + JsonKindName(j));
      return false;
  }
}

}  // namespace engine
