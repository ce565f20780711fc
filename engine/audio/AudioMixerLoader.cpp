// Reading mixer documents: {"groups": {tree of groups}, "parameters": {name: {group, property}}}.
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A missing key counts as success and leaves out at the caller's default; only a wrong type
// returns false.
bool ReadNumber(const Json& node, const char* key, float& out, LoadContext& ctx,
                const std::string& path) {
  auto it = node.find(key);
  if (it == node.end()) return true;
  if (!it->is_number()) {
    ctx.Error(JsonPathChild(path, key), "expected a number, found " + JsonKindName(*it));
    return false;
  }
  out = it->get<float>();
  return true;
}

// Unknown keys are reported but don't stop the load, so the known ones beside them still apply.
void ReportUnknownKeys(const Json& node, std::initializer_list<const char*> known, LoadContext& ctx,
                       const std::string& path) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) ctx.Error(JsonPathChild(path, it.key()), "unknown field '" + it.key() + "'");
  }
}

// Reads one group's settings and its children; a broken group is skipped with its children.
void ReadGroup(AudioMixer& mixer, const Json& node, int parent, LoadContext& ctx,
               const std::string& path) {
  if (!node.is_object()) {
    ctx.Error(path, "expected a group object, found " + JsonKindName(node));
    return;
  }
  ReportUnknownKeys(node, {"name", "volume", "lowpass", "children"}, ctx, path);
  auto name = node.find("name");
  float volume = 0, lowpass = 0;
  // A volume or cut-off of the wrong type drops the whole group and its subtree. On the root that
  // leaves just the default Master.
  if (!ReadNumber(node, "volume", volume, ctx, path) ||
      !ReadNumber(node, "lowpass", lowpass, ctx, path))
    return;
  // 0 is let through as no filter. Other values out of range are reported and dropped, not clamped
  // as the mixer's setter would: 5 ends as no filter, not as 10 Hz.
  if (lowpass != 0 &&
      !(lowpass >= AudioMixer::kMinLowpassHz && lowpass <= AudioMixer::kMaxLowpassHz)) {
    ctx.Error(JsonPathChild(path, "lowpass"), "cut-off must be between 10 and 22000 Hz");
    lowpass = 0;
  }
  int index;
  if (parent < 0) {
    // The root is always "Master"; it may only set its volume and filter.
    if (name != node.end() && !(name->is_string() && *name == "Master"))
      ctx.Error(JsonPathChild(path, "name"), "the root group is always named \"Master\"");
    // The mixer's constructor has already made group 0, so the root is configured instead of
    // added. A wrong root name is reported, yet its settings and children still load.
    index = 0;
    mixer.SetGroupVolume(0, volume);
    mixer.SetGroupLowpass(0, lowpass);
  } else {
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty()) {
      ctx.Error(JsonPathChild(path, "name"), "a group needs a name");
      return;
    }
    // AddGroup asserts that names are unique, so a duplicate in the document has to be caught
    // before the call. The check spans the whole tree and includes "Master".
    if (mixer.FindGroup(name->get<std::string>()) >= 0) {
      ctx.Error(JsonPathChild(path, "name"),
                "duplicate group name '" + name->get<std::string>() + "'");
      return;
    }
    // The volume needs no range check here because AddGroup limits it: an authored 40 becomes 20
    // dB.
    index = mixer.AddGroup(name->get<std::string>(), parent, volume, lowpass);
  }
  auto children = node.find("children");
  if (children == node.end()) return;
  std::string childrenPath = JsonPathChild(path, "children");
  if (!children->is_array()) {
    ctx.Error(childrenPath, "expected an array, found " + JsonKindName(*children));
    return;
  }
  // Children are read after their group was added, so index is a valid parent for them. A broken
  // child returns from its own call and its siblings still load.
  for (size_t i = 0; i < children->size(); ++i)
    ReadGroup(mixer, (*children)[i], index, ctx, JsonPathChild(childrenPath, i));
}

// Resolves the group by name in the mixer as built so far, so the groups must be read first. A
// parameter that names a skipped group is reported and left out.
void ReadParameter(AudioMixer& mixer, const std::string& name, const Json& node, LoadContext& ctx,
                   const std::string& path) {
  if (!node.is_object()) {
    ctx.Error(path, "expected {\"group\": ..., \"property\": ...}, found " + JsonKindName(node));
    return;
  }
  ReportUnknownKeys(node, {"group", "property"}, ctx, path);
  auto group = node.find("group");
  if (group == node.end() || !group->is_string()) {
    ctx.Error(JsonPathChild(path, "group"), "expected a group name");
    return;
  }
  int index = mixer.FindGroup(group->get<std::string>());
  if (index < 0) {
    ctx.Error(JsonPathChild(path, "group"), "no group named '" + group->get<std::string>() + "'");
    return;
  }
  auto property = node.find("property");
  // A missing or non-string property becomes empty text and so ends in the same error as an
  // unknown word.
  std::string text =
      property != node.end() && property->is_string() ? property->get<std::string>() : "";
  MixerProperty which;
  if (text == "volume")
    which = MixerProperty::Volume;
  else if (text == "lowpass")
    which = MixerProperty::Lowpass;
  else {
    ctx.Error(JsonPathChild(path, "property"), "expected \"volume\" or \"lowpass\"");
    return;
  }
  mixer.Expose(name, index, which);
}

}  // namespace

// Null is returned only when the document itself can't be read. Later problems are reported and
// still give a usable mixer: a root of the wrong type yields one with Master alone.
std::shared_ptr<AudioMixer> LoadAudioMixer(AssetStore& store, const std::string& path) {
  Json root;
  if (!ReadJsonAsset(store, path, root, "audio mixer")) return nullptr;
  LoadContext ctx(path, &store);
  auto mixer = std::make_shared<AudioMixer>(path);
  if (!root.is_object()) {
    ctx.Error("", "expected an object, found " + JsonKindName(root));
    return mixer;
  }
  ReportUnknownKeys(root, {"groups", "parameters"}, ctx, "");
  // Groups come before parameters whatever their order in the document, because parameters look
  // groups up by name. The parent of -1 marks the root.
  if (auto groups = root.find("groups"); groups != root.end())
    ReadGroup(*mixer, *groups, -1, ctx, "/groups");
  if (auto params = root.find("parameters"); params != root.end()) {
    if (!params->is_object()) {
      ctx.Error("/parameters", "expected an object, found " + JsonKindName(*params));
    } else {
      for (auto it = params->begin(); it != params->end(); ++it)
        ReadParameter(*mixer, it.key(), it.value(), ctx, JsonPathChild("/parameters", it.key()));
    }
  }
  return mixer;
}

}  // namespace engine
