#include "engine/core/FieldCodec.h"

#include <cstring>

namespace engine {

namespace detail {

bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* keys,
                LoadContext& ctx, const std::string& path, const char* what) {
  if (j.is_array()) {
    if (j.size() < minCount || j.size() > maxCount) {
      ctx.Error(path, std::string("expected ") + what + ", found " + std::to_string(j.size()) +
                          " numbers");
      return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        ctx.Error(JsonPathChild(path, i), "expected a number, found " + JsonKindName(j[i]));
        return false;
      }
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      const char* k = std::strchr(keys, it.key().size() == 1 ? it.key()[0] : '\0');
      if (!k || !*k) {
        ctx.Error(JsonPathChild(path, it.key()), "unknown component '" + it.key() + "'");
        return false;
      }
      if (!it.value().is_number()) {
        ctx.Error(JsonPathChild(path, it.key()),
                  "expected a number, found " + JsonKindName(it.value()));
        return false;
      }
      out[k - keys] = it.value().get<float>();
    }
    return true;
  }
  ctx.Error(path, std::string("expected ") + what + ", found " + JsonKindName(j));
  return false;
}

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
    if (it.key() == "component" && component && it.value().is_string()) {
      *component = it.value().get<std::string>();
      continue;
    }
    ctx.Error(JsonPathChild(path, it.key()), "unexpected key '" + it.key() + "' in a reference");
    return false;
  }
  id = j["ref"].get<std::string>();
  return true;
}

}  // namespace detail

bool FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx, const std::string& path) {
  if (j.is_string()) {
    if (Color::FromHex(j.get<std::string>(), out)) return true;
    ctx.Error(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" +
                        j.get<std::string>() + "\"");
    return false;
  }
  float v[4] = {out.r, out.g, out.b, 1.0f};
  if (!detail::ReadFloats(j, v, 3, 4, "rgba", ctx, path, "a colour [r, g, b] or [r, g, b, a]"))
    return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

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
      out = Value::Int(j.get<int>());
      return true;
    case Json::value_t::number_float:
      out = Value::Float(j.get<float>());
      return true;
    case Json::value_t::string:
      out = Value::Text(j.get<std::string>());
      return true;
    case Json::value_t::object: {
      std::string id;
      if (!detail::ReadRefId(j, id, nullptr, ctx, path)) return false;
      ctx.DeferReference(id, path,
                         [&out](GameObject* o) { out = Value::Object(Handle<GameObject>(o)); });
      return true;
    }
    default:
      ctx.Error(path,
                "expected an argument (text, number, bool or reference), found " + JsonKindName(j));
      return false;
  }
}

}  // namespace engine
