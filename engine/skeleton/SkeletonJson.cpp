/*
 * Reads the JSON description of a skeletal figure, reporting problems by path and in most cases
 * dropping just the faulty item. The sections are read in the order they depend on each other:
 * bones, slots that name bones, skins that name slots, then animations. Names are looked up among
 * the items accepted so far, so a dropped bone also costs the children and slots that name it. No
 * data comes back when the asset cannot be read, the root is not an object or no bone was
 * accepted; other errors leave a figure with whatever was good.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/core/AssetStore.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonJsonParts.h"

namespace engine::skeleton {

namespace json {

// Fails only when the value is not an object. Unknown fields are reported one by one, but the
// caller goes on reading the rest.
bool CheckObject(const Json& j, std::initializer_list<std::string_view> allowed, LoadContext& ctx,
                 const std::string& path) {
  if (!j.is_object()) {
    ctx.Error(path, "expected an object, found " + JsonKindName(j));
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known = known || a == it.key();
    if (!known) ctx.Error(JsonPathChild(path, it.key()), "unknown field '" + it.key() + "'");
  }
  return true;
}

}  // namespace json

namespace {

// Reads an optional member through its field codec; a wrong value keeps the default.
template <class T>
void ReadOptional(const Json& object, const char* key, T& out, LoadContext& ctx,
                  const std::string& path) {
  auto it = object.find(key);
  if (it != object.end()) FieldCodec<T>::Read(*it, out, ctx, JsonPathChild(path, key));
}

// A missing name is reported at the object's path, an empty one at the field's own path. On false
// the callers drop the whole item, since nothing else could refer to it.
bool ReadName(const Json& object, const char* key, std::string& out, LoadContext& ctx,
              const std::string& path) {
  auto it = object.find(key);
  if (it == object.end()) {
    ctx.Error(path, std::string("missing field '") + key + "'");
    return false;
  }
  if (!FieldCodec<std::string>::Read(*it, out, ctx, JsonPathChild(path, key))) return false;
  if (out.empty()) {
    ctx.Error(JsonPathChild(path, key), "must not be empty");
    return false;
  }
  return true;
}

// Null covers both an absent section and one of the wrong kind, but only the second is reported.
// The pointer leads into root, which must outlive its use.
const Json* ArrayMember(const Json& root, const char* key, LoadContext& ctx) {
  auto it = root.find(key);
  if (it == root.end()) return nullptr;
  if (!it->is_array()) {
    ctx.Error(JsonPathChild("", key), "expected an array, found " + JsonKindName(*it));
    return nullptr;
  }
  return &*it;
}

// Follows the same rules as ArrayMember, for sections keyed by name.
const Json* ObjectMember(const Json& root, const char* key, LoadContext& ctx) {
  auto it = root.find(key);
  if (it == root.end()) return nullptr;
  if (!it->is_object()) {
    ctx.Error(JsonPathChild("", key), "expected an object, found " + JsonKindName(*it));
    return nullptr;
  }
  return &*it;
}

void ReadBones(const Json& root, SkeletonData& data, LoadContext& ctx) {
  const Json* bones = ArrayMember(root, "bones", ctx);
  if (!bones) return;
  for (size_t i = 0; i < bones->size(); ++i) {
    const Json& j = (*bones)[i];
    // The path counts entries in the file, not bones kept: if entry 1 is dropped, entry 2 becomes
    // bone 1 but is still reported as entry 2.
    std::string path = JsonPathChild("/bones", i);
    if (!json::CheckObject(j, {"name", "parent", "position", "rotation", "scale", "length"}, ctx,
                           path))
      continue;
    BoneData bone;
    if (!ReadName(j, "name", bone.name, ctx, path)) continue;
    // Later lookups go by name and stop at the first match, so a second bone of this name could
    // never be reached.
    if (data.FindBoneIndex(bone.name) >= 0) {
      ctx.Error(JsonPathChild(path, "name"), "duplicate bone '" + bone.name + "'");
      continue;
    }
    // Without this field the parent stays -1 and the bone is a root.
    if (j.contains("parent")) {
      std::string parent;
      if (!FieldCodec<std::string>::Read(j["parent"], parent, ctx, JsonPathChild(path, "parent")))
        continue;
      // Only bones already accepted can be found, which keeps each parent's index below its
      // child's. A bone that names itself or a later one is refused here.
      bone.parent = data.FindBoneIndex(parent);
      if (bone.parent < 0) {
        ctx.Error(JsonPathChild(path, "parent"),
                  "unknown bone '" + parent + "' (a parent comes before its children)");
        continue;
      }
    }
    ReadOptional(j, "position", bone.position, ctx, path);
    ReadOptional(j, "rotation", bone.rotation, ctx, path);
    if (j.contains("scale"))
      json::ReadScale(j["scale"], bone.scale, ctx, JsonPathChild(path, "scale"));
    ReadOptional(j, "length", bone.length, ctx, path);
    // Added last, so a bone refused above leaves no trace. A wrong optional value does not refuse
    // it.
    data.bones.push_back(std::move(bone));
  }
}

// Returns the JSON path of every slot read, for the checks that come after the skins.
std::vector<std::string> ReadSlots(const Json& root, SkeletonData& data, LoadContext& ctx) {
  std::vector<std::string> paths;
  const Json* slots = ArrayMember(root, "slots", ctx);
  if (!slots) return paths;
  for (size_t i = 0; i < slots->size(); ++i) {
    const Json& j = (*slots)[i];
    std::string path = JsonPathChild("/slots", i);
    if (!json::CheckObject(j, {"name", "bone", "attachment", "color"}, ctx, path)) continue;
    SlotData slot;
    std::string bone;
    // The second name is not read when the first fails, so such a slot reports one error at a
    // time.
    if (!ReadName(j, "name", slot.name, ctx, path) || !ReadName(j, "bone", bone, ctx, path))
      continue;
    if (data.FindSlotIndex(slot.name) >= 0) {
      ctx.Error(JsonPathChild(path, "name"), "duplicate slot '" + slot.name + "'");
      continue;
    }
    slot.bone = data.FindBoneIndex(bone);
    // Skeleton indexes its bones with this number directly, so a slot without a known bone must
    // not be kept.
    if (slot.bone < 0) {
      ctx.Error(JsonPathChild(path, "bone"), "unknown bone '" + bone + "'");
      continue;
    }
    // Null counts as no attachment, like a missing field. The name cannot be checked yet because
    // the skins are read later.
    if (j.contains("attachment") && !j["attachment"].is_null())
      FieldCodec<std::string>::Read(j["attachment"], slot.attachment, ctx,
                                    JsonPathChild(path, "attachment"));
    ReadOptional(j, "color", slot.color, ctx, path);
    data.slots.push_back(std::move(slot));
    // Grows in step with data.slots, so the same index fits both even after entries were dropped.
    paths.push_back(path);
  }
  return paths;
}

void ReadSkin(const std::string& name, const Json& j, SkeletonData& data, LoadContext& ctx,
              const std::string& path) {
  if (!j.is_object()) {
    ctx.Error(path, "expected an object, found " + JsonKindName(j));
    return;
  }
  Skin skin(name);
  // The outer keys are slot names and the inner keys attachment names. Slots become indices here,
  // which is why they must be read before the skins.
  for (auto slotIt = j.begin(); slotIt != j.end(); ++slotIt) {
    std::string slotPath = JsonPathChild(path, slotIt.key());
    int slot = data.FindSlotIndex(slotIt.key());
    if (slot < 0) {
      ctx.Error(slotPath, "unknown slot '" + slotIt.key() + "'");
      continue;
    }
    if (!slotIt->is_object()) {
      ctx.Error(slotPath, "expected an object, found " + JsonKindName(*slotIt));
      continue;
    }
    for (auto it = slotIt->begin(); it != slotIt->end(); ++it) {
      auto attachment = json::ReadAttachment(it.key(), *it, ctx, JsonPathChild(slotPath, it.key()));
      // An attachment that could not be read is left out, and the rest of the skin is kept.
      if (attachment) skin.Add(slot, std::move(*attachment));
    }
  }
  // Kept even when it ended up empty, so the skin can still be chosen and its slots fall back to
  // the default skin.
  data.skins.push_back(std::move(skin));
}

void ReadSkins(const Json& root, SkeletonData& data, LoadContext& ctx) {
  const Json* skins = ObjectMember(root, "skins", ctx);
  if (!skins) return;
  for (auto it = skins->begin(); it != skins->end(); ++it)
    ReadSkin(it.key(), *it, data, ctx, JsonPathChild("/skins", it.key()));
}

// A slot's setup attachment must exist in some skin, or the figure would silently miss a
// piece. One that only a skin has shows while that skin is on (a winter hat).
void CheckSetupAttachments(SkeletonData& data, const std::vector<std::string>& slotPaths,
                           LoadContext& ctx) {
  for (size_t i = 0; i < data.slots.size(); ++i) {
    SlotData& slot = data.slots[i];
    if (slot.attachment.empty()) continue;
    bool found = false;
    // Skins are keyed by slot index, so the slots must not be reordered or removed between reading
    // the skins and this check.
    for (const Skin& skin : data.skins)
      found = found || skin.Find(static_cast<int>(i), slot.attachment);
    if (found) continue;
    ctx.Error(JsonPathChild(slotPaths[i], "attachment"),
              "no attachment '" + slot.attachment + "' for slot '" + slot.name + "' in any skin");
    // The slot then starts out showing nothing, and its name no longer refers to an attachment
    // that no skin has.
    slot.attachment.clear();
  }
}

void ReadAnimations(const Json& root, SkeletonData& data, LoadContext& ctx) {
  const Json* animations = ObjectMember(root, "animations", ctx);
  if (!animations) return;
  for (auto it = animations->begin(); it != animations->end(); ++it) {
    // The reader is given the data as filled so far, so this section has to come after bones,
    // slots and skins.
    auto animation =
        json::ReadAnimation(it.key(), *it, data, ctx, JsonPathChild("/animations", it.key()));
    if (animation) data.animations.push_back(std::move(*animation));
  }
}

}  // namespace

std::shared_ptr<SkeletonData> ReadSkeletonData(const Json& root, LoadContext& ctx) {
  if (!json::CheckObject(root, {"bones", "slots", "skins", "animations"}, ctx, "")) return nullptr;
  auto data = std::make_shared<SkeletonData>();
  data->name = ctx.file();
  ReadBones(root, *data, ctx);
  // Tests what was accepted, so a file whose bones were all refused fails here, as does one
  // without the section.
  if (data->bones.empty()) {
    ctx.Error("/bones", "a skeleton needs at least one bone");
    return nullptr;
  }
  std::vector<std::string> slotPaths = ReadSlots(root, *data, ctx);
  ReadSkins(root, *data, ctx);
  // Has to follow ReadSkins; before it, every setup attachment would look missing and be cleared.
  CheckSetupAttachments(*data, slotPaths, ctx);
  ReadAnimations(root, *data, ctx);
  return data;
}

std::shared_ptr<SkeletonData> LoadSkeletonData(AssetStore& store, const std::string& path) {
  Json root;
  // Without a parsed root there is nothing to report paths against, so loading ends here.
  if (!ReadJsonAsset(store, path, root)) return nullptr;
  LoadContext ctx(path, &store);
  // A non-null result does not mean the file had no errors; items that failed are simply absent
  // from it.
  return ReadSkeletonData(root, ctx);
}

}  // namespace engine::skeleton
