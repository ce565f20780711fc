/*
 * Turns clip JSON into AnimationClip objects and keeps a playback problem with a clip from being
 * logged again and again. LoadAnimationClip reads the asset and passes it to ParseAnimationClip,
 * which also accepts a clip embedded in another document. ReadCurve and ReadEvent fill one entry
 * each and return false for a bad one, so the caller drops it and reads on. The length is settled
 * last because it can depend on the curves and events that were kept.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/anim/JsonFields.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// The shortest clip: a pose clip whose keys all sit at 0 still lasts one frame.
constexpr float kMinimumLength = 1.0f / 60.0f;

// Names a curve may use without a component. ReadCurve's error message repeats them by hand, so a
// new entry belongs there too. Raising the array size without adding an entry would leave a null
// name for the string comparison.
const std::array<std::pair<const char*, ClipProperty>, 7> kTransformProperties = {{
    {"position.x", ClipProperty::PositionX},
    {"position.y", ClipProperty::PositionY},
    {"position.z", ClipProperty::PositionZ},
    {"scale.x", ClipProperty::ScaleX},
    {"scale.y", ClipProperty::ScaleY},
    {"rotation", ClipProperty::Rotation},
    {"active", ClipProperty::Active},
}};

bool ReadCurve(const Json& j, ClipCurve& out, LoadContext& ctx, const std::string& path) {
  JsonFields fields(j, ctx, path, {"path", "component", "property", "curve"});
  if (!fields.isObject()) return false;
  fields.Read("path", out.path);
  out.jsonPath = path;
  if (!fields.ReadRequired("property", out.propertyName)) return false;
  // With a component, the property must be a float property registered on that type; without one,
  // it must be in kTransformProperties, so a bare "rotation" becomes ClipProperty::Rotation.
  if (fields.Read("component", out.componentType)) {
    const TypeInfo* type = TypeRegistry::Global().Find(out.componentType);
    if (!type) {
      ctx.Error(fields.PathOf("component"), "unknown component type '" + out.componentType + "'");
      return false;
    }
    if (!type->FindFloatProperty(out.propertyName)) {
      ctx.Error(
          fields.PathOf("property"),
          "type '" + out.componentType + "' has no animatable property '" + out.propertyName + "'");
      return false;
    }
    out.property = ClipProperty::ComponentFloat;
  } else {
    auto it = std::find_if(kTransformProperties.begin(), kTransformProperties.end(),
                           [&](auto& p) { return out.propertyName == p.first; });
    if (it == kTransformProperties.end()) {
      ctx.Error(fields.PathOf("property"),
                "unknown property '" + out.propertyName +
                    "' (position.x, position.y, position.z, scale.x, scale.y, rotation, active, "
                    "or a component's property with \"component\")");
      return false;
    }
    out.property = it->second;
  }
  return fields.ReadRequired("curve", out.curve);
}

// No argument at all is valid and leaves out untouched. The keys are scanned before a value is
// read, so {"int": 3, "text": "a"} fails with both names in the message instead of one silently
// winning.
bool ReadEventArgument(const JsonFields& fields, Value& out) {
  static constexpr std::array<const char*, 5> kArgumentKeys = {"text", "int", "float", "bool",
                                                               "asset"};
  const char* found = nullptr;
  for (const char* key : kArgumentKeys) {
    if (!fields.Has(key)) continue;
    if (found) {
      fields.context().Error(fields.path(), std::string("an event takes one argument, found '") +
                                                found + "' and '" + key + "'");
      return false;
    }
    found = key;
  }
  if (!found) return true;
  std::string key = found;
  if (key == "int") {
    int v = 0;
    if (!fields.Read("int", v)) return false;
    out = Value::Int(v);
  } else if (key == "float") {
    float v = 0;
    if (!fields.Read("float", v)) return false;
    out = Value::Float(v);
  } else if (key == "bool") {
    bool v = false;
    if (!fields.Read("bool", v)) return false;
    out = Value::Bool(v);
  } else {
    // An asset argument is its content path; the called operation loads it.
    std::string v;
    if (!fields.Read(key, v)) return false;
    out = Value::Text(std::move(v));
  }
  return true;
}

bool ReadEvent(const Json& j, ClipEvent& out, LoadContext& ctx, const std::string& path) {
  JsonFields fields(j, ctx, path, {"time", "function", "text", "int", "float", "bool", "asset"});
  if (!fields.isObject()) return false;
  bool timed = fields.ReadRequired("time", out.time);
  bool named = fields.ReadRequired("function", out.function);
  if (named && out.function.empty()) {
    ctx.Error(fields.PathOf("function"), "empty operation name");
    named = false;
  }
  // The argument comes first in the && chain so that its errors are reported even when the time or
  // function already failed.
  return ReadEventArgument(fields, out.argument) && timed && named;
}

}  // namespace

// The flags belong to the clip, so animators sharing it share them, and the message names
// whichever object hit the problem first.
void AnimationClip::ReportCurveProblemOnce(size_t curveIndex, const std::string& message,
                                           const GameObject* context) const {
  if (reported_.size() < curves.size()) reported_.resize(curves.size(), false);
  if (curveIndex >= reported_.size() || reported_[curveIndex]) return;
  reported_[curveIndex] = true;
  Log::Error(file + " at " + curves[curveIndex].jsonPath + ": " + message, context);
}

void AnimationClip::ReportEventProblemOnce(const ClipEvent& event, const std::string& message,
                                           const GameObject* context) const {
  if (eventReported_.size() < events.size()) eventReported_.resize(events.size(), false);
  // The index comes from pointer subtraction, so event must refer to an element of events, not to
  // a copy.
  size_t index = static_cast<size_t>(&event - events.data());
  if (index >= eventReported_.size() || eventReported_[index]) return;
  eventReported_[index] = true;
  Log::Error(file + " at " + event.jsonPath + ": " + message, context);
}

std::shared_ptr<AnimationClip> ParseAnimationClip(const Json& j, LoadContext& ctx,
                                                  const std::string& jsonPath,
                                                  const std::string& defaultName) {
  auto clip = std::make_shared<AnimationClip>();
  clip->file = ctx.file();
  clip->name = defaultName;
  JsonFields fields(j, ctx, jsonPath, {"name", "length", "loop", "curves", "events"});
  if (!fields.isObject()) return clip;
  fields.Read("name", clip->name);
  fields.Read("loop", clip->loop);

  float authored = 0;
  if (fields.Read("length", authored) && authored <= 0) {
    ctx.Error(fields.PathOf("length"), "the length must be greater than 0");
    // From here on 0 means no authored length: a length of -2 is reported, then replaced by one
    // worked out from keys and events.
    authored = 0;
  }

  const Json& curves = ArrayMember(fields, "curves");
  for (size_t i = 0; i < curves.size(); ++i) {
    ClipCurve curve;
    if (ReadCurve(curves[i], curve, ctx, JsonPathChild(fields.PathOf("curves"), i)))
      clip->curves.push_back(std::move(curve));
  }
  const Json& events = ArrayMember(fields, "events");
  for (size_t i = 0; i < events.size(); ++i) {
    ClipEvent event;
    std::string path = JsonPathChild(fields.PathOf("events"), i);
    if (!ReadEvent(events[i], event, ctx, path)) continue;
    event.jsonPath = path;
    // With a length of 2, an event at 3 moves to 2 and one at -1 moves to 0; both are kept.
    // Without a length there is no upper limit, so just negative times change.
    if (event.time < 0 || (authored > 0 && event.time > authored)) {
      event.time = std::clamp(event.time, 0.0f, authored > 0 ? authored : 0.0f);
      ctx.Error(JsonPathChild(path, "time"),
                std::string("outside the clip; the event fires at its ") +
                    (event.time > 0 ? "end" : "start"));
    }
    clip->events.push_back(std::move(event));
  }
  // Stable, so events at the same time keep their authored order.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });

  // Without an authored length the clip lasts until its last key or event.
  clip->length = kMinimumLength;
  for (auto& c : clip->curves) clip->length = std::max(clip->length, c.curve.endTime());
  for (auto& e : clip->events) clip->length = std::max(clip->length, e.time);
  // A last key at 1.5 and a last event at 2 give a length of 2; an authored length of 1.8 replaces
  // that, even though it is shorter.
  if (authored > 0) clip->length = authored;
  return clip;
}

// "ui/door.clip.json" becomes "door"; .json has to go first to expose .clip. Without a slash, npos
// + 1 wraps to 0 and the whole path is used. The size check keeps a name that is just a suffix
// from becoming empty.
std::string ClipNameFromPath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  for (const char* suffix : {".json", ".clip"})
    if (name.size() > std::string(suffix).size() && name.ends_with(suffix))
      name.resize(name.size() - std::string(suffix).size());
  return name;
}

std::shared_ptr<AnimationClip> LoadAnimationClip(AssetStore& store, const std::string& path) {
  Json j;
  if (!ReadJsonAsset(store, path, j)) return nullptr;
  LoadContext ctx(path, &store);
  return ParseAnimationClip(j, ctx, "", ClipNameFromPath(path));
}

}  // namespace engine
