/*
 * Checks an authored object once, in the constructor, and then serves lookups into it. A
 * non-object leaves object_ null, so later lookups find nothing and add no second report. The JSON
 * is pointed to, not copied, so it must outlive the reader.
 */
#include "engine/anim/JsonFields.h"

#include <algorithm>

namespace engine {

JsonFields::JsonFields(const Json& j, LoadContext& ctx, std::string path,
                       std::initializer_list<std::string_view> known)
    : ctx_(ctx), path_(std::move(path)) {
  if (!j.is_object()) {
    ctx_.Error(path_, "expected an object, found " + JsonKindName(j));
    return;
  }
  object_ = &j;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(known.begin(), known.end(), it.key()) == known.end())
      ctx_.Error(PathOf(it.key()), "unknown field '" + it.key() + "'");
}

const Json* JsonFields::Find(std::string_view key) const {
  if (!object_) return nullptr;
  auto it = object_->find(key);
  return it == object_->end() ? nullptr : &*it;
}

const Json* JsonFields::Require(std::string_view key) const {
  const Json* value = Find(key);
  // Without an object the constructor has already reported the problem, so a missing member stays
  // quiet.
  if (!value && object_) ctx_.Error(path_, "missing field '" + std::string(key) + "'");
  return value;
}

const Json& ArrayMember(const JsonFields& fields, std::string_view key) {
  // Static, so the returned reference outlives the call.
  static const Json empty = Json::array();
  const Json* value = fields.Find(key);
  if (!value) return empty;
  if (!value->is_array()) {
    fields.context().Error(fields.PathOf(key), "expected an array, found " + JsonKindName(*value));
    return empty;
  }
  return *value;
}

}  // namespace engine
