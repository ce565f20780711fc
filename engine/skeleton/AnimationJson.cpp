// Reading one animation: bone and slot timelines made of time-ordered keys.
#include <functional>

#include "engine/core/FieldCodec.h"
#include "engine/skeleton/SkeletonJsonParts.h"

// The numbers follow the order in which Curve declares its enumerators, so reordering them means
// changing this table too.
ENGINE_ENUM_NAMES(engine::skeleton::Curve, {{"linear", 0}, {"stepped", 1}, {"smooth", 2}});

namespace engine::skeleton::json {

namespace {

// Reads one key's value and returns false on failure, which lets ReadKeys share a single loop
// between numbers, vectors and colours.
template <class T>
using ValueReader = std::function<bool(const Json&, T&, LoadContext&, const std::string&)>;

// Reads the time of a key and checks it against the previous key's.
bool ReadTime(const Json& key, float previous, float& time, LoadContext& ctx,
              const std::string& path) {
  if (!key.contains("time")) {
    ctx.Error(path, "missing field 'time'");
    return false;
  }
  std::string timePath = JsonPathChild(path, "time");
  if (!FieldCodec<float>::Read(key["time"], time, ctx, timePath)) return false;
  if (time < 0) {
    ctx.Error(timePath, "must not be negative");
    return false;
  }
  // Equal times pass, so two keys at 0.5 make the value jump there, while a key at 0.4 after one
  // at 0.5 is refused. KeyBefore searches by halves and depends on this order.
  if (time < previous) {
    ctx.Error(timePath, "keys must be in time order");
    return false;
  }
  return true;
}

// Hands back the array it was given, or null once the error is reported, so that callers can
// return their empty list.
const Json* KeyArray(const Json& j, LoadContext& ctx, const std::string& path) {
  if (!j.is_array()) {
    ctx.Error(path, "expected an array, found " + JsonKindName(j));
    return nullptr;
  }
  return &j;
}

// A bad key is left out and reading goes on with the next one, so a single load can report the
// errors of several keys.
template <class T>
std::vector<Key<T>> ReadKeys(const Json& j, const ValueReader<T>& readValue, LoadContext& ctx,
                             const std::string& path) {
  std::vector<Key<T>> keys;
  const Json* array = KeyArray(j, ctx, path);
  if (!array) return keys;
  for (size_t i = 0; i < array->size(); ++i) {
    const Json& k = (*array)[i];
    std::string keyPath = JsonPathChild(path, i);
    if (!CheckObject(k, {"time", "value", "curve"}, ctx, keyPath)) continue;
    Key<T> key;
    // The comparison is with the last key that was kept, not the last one in the file. If keys at
    // 0, 2 and 1 are read and the one at 2 has a bad value, the key at 1 is compared with 0 and
    // stays.
    if (!ReadTime(k, keys.empty() ? 0.0f : keys.back().time, key.time, ctx, keyPath)) continue;
    if (!k.contains("value")) {
      ctx.Error(keyPath, "missing field 'value'");
      continue;
    }
    if (!readValue(k["value"], key.value, ctx, JsonPathChild(keyPath, "value"))) continue;
    // A key without a curve keeps the default from Key, which is Linear.
    if (k.contains("curve") &&
        !FieldCodec<Curve>::Read(k["curve"], key.curve, ctx, JsonPathChild(keyPath, "curve")))
      continue;
    keys.push_back(std::move(key));
  }
  return keys;
}

// Separate from ReadKeys because a name has no curve and has to be checked against the attachments
// of this slot. The slot must be a valid index, since the error message looks up its name;
// ReadSlotTimelines has already turned away unknown slots.
std::vector<AttachmentKey> ReadAttachmentKeys(const Json& j, int slot, const SkeletonData& data,
                                              LoadContext& ctx, const std::string& path) {
  std::vector<AttachmentKey> keys;
  const Json* array = KeyArray(j, ctx, path);
  if (!array) return keys;
  for (size_t i = 0; i < array->size(); ++i) {
    const Json& k = (*array)[i];
    std::string keyPath = JsonPathChild(path, i);
    if (!CheckObject(k, {"time", "name"}, ctx, keyPath)) continue;
    AttachmentKey key;
    if (!ReadTime(k, keys.empty() ? 0.0f : keys.back().time, key.time, ctx, keyPath)) continue;
    if (!k.contains("name")) {
      ctx.Error(keyPath, "missing field 'name'");
      continue;
    }
    std::string namePath = JsonPathChild(keyPath, "name");
    // A null name skips the string reader and leaves the name empty, which is the key that hides
    // the attachment.
    if (!k["name"].is_null() && !FieldCodec<std::string>::Read(k["name"], key.name, ctx, namePath))
      continue;
    // Skins are read before animations, so a key naming nothing known is caught here; a skin
    // that alone has the attachment is enough.
    bool known = key.name.empty() || data.ResolveAttachment(nullptr, slot, key.name);
    for (const Skin& skin : data.skins) known = known || skin.Find(slot, key.name);
    if (!known) {
      ctx.Error(namePath, "no attachment '" + key.name + "' for slot '" + data.slots[slot].name +
                              "' in any skin");
      continue;
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

// The three readers are declared with the exact ValueReader type because ReadKeys deduces T from
// both its arguments and its result type; a bare lambda would not match the template parameter.
const ValueReader<float> kReadFloat = [](const Json& j, float& out, LoadContext& ctx,
                                         const std::string& path) {
  return FieldCodec<float>::Read(j, out, ctx, path);
};
const ValueReader<Vec2> kReadVec2 = [](const Json& j, Vec2& out, LoadContext& ctx,
                                       const std::string& path) {
  return FieldCodec<Vec2>::Read(j, out, ctx, path);
};
const ValueReader<Color> kReadColor = [](const Json& j, Color& out, LoadContext& ctx,
                                         const std::string& path) {
  return FieldCodec<Color>::Read(j, out, ctx, path);
};

void ReadBoneTimelines(const Json& j, Animation& animation, const SkeletonData& data,
                       LoadContext& ctx, const std::string& path) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::string bonePath = JsonPathChild(path, it.key());
    BoneTimelines t;
    t.bone = data.FindBoneIndex(it.key());
    // Animation::Apply uses the stored index without checking it, so a timeline for an unknown
    // bone must not get into the animation.
    if (t.bone < 0) {
      ctx.Error(bonePath, "unknown bone '" + it.key() + "'");
      continue;
    }
    if (!CheckObject(*it, {"rotate", "translate", "scale"}, ctx, bonePath)) continue;
    if (it->contains("rotate"))
      t.rotate = ReadKeys((*it)["rotate"], kReadFloat, ctx, JsonPathChild(bonePath, "rotate"));
    if (it->contains("translate"))
      t.translate =
          ReadKeys((*it)["translate"], kReadVec2, ctx, JsonPathChild(bonePath, "translate"));
    // Scale goes through ReadScale so that a single number works for both axes. The explicit
    // wrapping is needed because a plain function gives the template nothing to deduce T from.
    if (it->contains("scale"))
      t.scale = ReadKeys((*it)["scale"], ValueReader<Vec2>(ReadScale), ctx,
                         JsonPathChild(bonePath, "scale"));
    // The entry is stored even when some or all of its lists are empty; Apply and LastKeyTime test
    // each list before using it.
    animation.bones.push_back(std::move(t));
  }
}

void ReadSlotTimelines(const Json& j, Animation& animation, const SkeletonData& data,
                       LoadContext& ctx, const std::string& path) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::string slotPath = JsonPathChild(path, it.key());
    SlotTimelines t;
    t.slot = data.FindSlotIndex(it.key());
    if (t.slot < 0) {
      ctx.Error(slotPath, "unknown slot '" + it.key() + "'");
      continue;
    }
    if (!CheckObject(*it, {"attachment", "color"}, ctx, slotPath)) continue;
    if (it->contains("attachment"))
      t.attachment = ReadAttachmentKeys((*it)["attachment"], t.slot, data, ctx,
                                        JsonPathChild(slotPath, "attachment"));
    if (it->contains("color"))
      t.color = ReadKeys((*it)["color"], kReadColor, ctx, JsonPathChild(slotPath, "color"));
    animation.slots.push_back(std::move(t));
  }
}

// Returns null both for an absent key and for a value of the wrong kind, but only the second is an
// error. The caller can skip the section in either case.
const Json* ObjectAt(const Json& j, const char* key, LoadContext& ctx, const std::string& path) {
  auto it = j.find(key);
  if (it == j.end()) return nullptr;
  if (!it->is_object()) {
    ctx.Error(JsonPathChild(path, key), "expected an object, found " + JsonKindName(*it));
    return nullptr;
  }
  return &*it;
}

}  // namespace

// Gives no animation only when the outer object fails its check. Errors further in are recorded in
// the context and the animation is returned with whatever could be read, so a caller that wants to
// refuse such content has to look at the context.
std::optional<Animation> ReadAnimation(const std::string& name, const Json& j,
                                       const SkeletonData& data, LoadContext& ctx,
                                       const std::string& path) {
  if (!CheckObject(j, {"duration", "bones", "slots"}, ctx, path)) return std::nullopt;
  Animation animation;
  animation.name = name;
  if (const Json* bones = ObjectAt(j, "bones", ctx, path))
    ReadBoneTimelines(*bones, animation, data, ctx, JsonPathChild(path, "bones"));
  if (const Json* slots = ObjectAt(j, "slots", ctx, path))
    ReadSlotTimelines(*slots, animation, data, ctx, JsonPathChild(path, "slots"));
  // Has to come after both timeline sections are read, as it looks at their keys. It stays in
  // force when the duration is absent, unreadable or negative.
  animation.duration = animation.LastKeyTime();
  if (j.contains("duration")) {
    float duration = 0;
    std::string durationPath = JsonPathChild(path, "duration");
    // A given duration may differ from the last key time. With keys up to 1.5 and a duration of 1,
    // playback stops or wraps at 1; with a duration of 2, the last values hold for the remaining
    // half second.
    if (FieldCodec<float>::Read(j["duration"], duration, ctx, durationPath)) {
      if (duration < 0)
        ctx.Error(durationPath, "must not be negative");
      else
        animation.duration = duration;
    }
  }
  return animation;
}

}  // namespace engine::skeleton::json
