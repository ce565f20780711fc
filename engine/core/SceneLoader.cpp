/*
 * Builds objects from a parsed JSON scene or template and leaves them, not yet activated, in the
 * staging scene. Begin must succeed first, since it fills the root list that BuildSome walks, and
 * ResolveReferences belongs after building, when the id table is complete. A node becomes an
 * object through a recursion that applies its keys, then its components, then its children. A node
 * that names a template first runs a second loader over the template's document, with its own id
 * table and error context.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// A root has depth 0, so depth 64 is still built and depth 65 is refused. The count runs on
// through templates, because a template's children get the depth of the instance plus one.
constexpr int kMaxDepth = 64;  // guards against templates that include themselves

// The same template however its path is spelt ("a/../t.json" and "t.json").
std::string TemplateKey(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

bool IsObjectKey(const std::string& k) {
  static const char* keys[] = {"id",       "name",  "tag",        "layer",    "active", "position",
                               "rotation", "scale", "components", "children", "prefab"};
  for (auto* key : keys)
    if (k == key) return true;
  return false;
}
}  // namespace

// context_ is built from file_ rather than from the parameter, which has been moved from by then.
// That relies on file_ being declared before context_ in the class.
SceneLoader::SceneLoader(Scene& staging, std::shared_ptr<const Json> document, std::string file,
                         AssetStore* assets)
    : staging_(staging),
      document_(std::move(document)),
      file_(std::move(file)),
      assets_(assets),
      context_(file_, assets) {}

bool SceneLoader::Begin() {
  const Json& doc = *document_;
  if (!doc.is_object()) {
    context_.Error("", "expected a document object, found " + JsonKindName(doc));
    return false;
  }
  // If both keys are present, "objects" wins and "object" is not built. The entries are pointers
  // into the document, which document_ keeps alive.
  if (doc.contains("objects")) {
    const Json& list = doc["objects"];
    if (!list.is_array()) {
      context_.Error("/objects", "expected an array, found " + JsonKindName(list));
      return false;
    }
    for (size_t i = 0; i < list.size(); ++i)
      rootNodes_.emplace_back(&list[i], JsonPathChild("/objects", i));
  } else if (doc.contains("object")) {
    rootNodes_.emplace_back(&doc["object"], "/object");
  } else {
    context_.Error("", "a document needs \"objects\" (a scene) or \"object\" (a template)");
    return false;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects" && it.key() != "object" && it.key() != "name")
      context_.Error(JsonPathChild("", it.key()), "unknown key '" + it.key() + "'");
  for (auto& [node, path] : rootNodes_) total_ += CountObjects(*node);
  return true;
}

// Counts the nodes written in this document: a root with two children, one of which has a child of
// its own, gives 4. Template contents are left out here but added to built_, so fraction() can
// pass 1; SceneManager caps the progress it shows.
size_t SceneLoader::CountObjects(const Json& node) const {
  size_t n = 1;
  if (node.is_object() && node.contains("children") && node["children"].is_array())
    for (auto& child : node["children"]) n += CountObjects(child);
  return n;
}

float SceneLoader::fraction() const {
  return total_ == 0 ? 1.0f : static_cast<float>(built_) / static_cast<float>(total_);
}

bool SceneLoader::BuildSome(int budget) {
  // The budget is checked between roots, and a root is built with its whole subtree. With a budget
  // of 10 and a first root of 25 objects, the call builds all 25 and stops, and the next call aims
  // for 35. A budget of zero or less counts as 1.
  size_t target = built_ + static_cast<size_t>(budget > 0 ? budget : 1);
  while (nextRoot_ < rootNodes_.size() && built_ < target) {
    auto& [node, path] = rootNodes_[nextRoot_++];
    if (GameObject* root = BuildObject(*node, path, nullptr, 0)) roots_.push_back(root);
  }
  return finished();
}

GameObject* SceneLoader::BuildObject(const Json& node, const std::string& path, Transform* parent,
                                     int depth) {
  if (!node.is_object()) {
    context_.Error(path, "expected an object, found " + JsonKindName(node));
    return nullptr;
  }
  if (depth > kMaxDepth) {
    context_.Error(path, "objects nested too deeply (a template that includes itself?)");
    return nullptr;
  }
  ++built_;

  // A template instance: build the template's root, then apply this node on top of it.
  const Json* base = &node;
  std::string basePath = path;
  std::shared_ptr<const Json> baseDoc = document_;
  std::string baseFile = file_;
  if (node.contains("prefab")) {
    if (!node["prefab"].is_string()) {
      context_.Error(JsonPathChild(path, "prefab"), "expected a template path");
      return nullptr;
    }
    std::string prefabPath = node["prefab"].get<std::string>();
    std::string key = TemplateKey(prefabPath);
    auto& chain = expansion_->templates;
    // The chain holds the templates being expanded at this moment, so one template may be used
    // many times side by side and is refused when it turns up inside itself. The loader's own file
    // is compared separately because a top-level document is not in the chain.
    if (key == TemplateKey(file_) || std::find(chain.begin(), chain.end(), key) != chain.end()) {
      // Expanding it again would never end (or, included twice, double at every level).
      auto& reported = expansion_->reported;
      if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
        reported.push_back(key);
        context_.Error(JsonPathChild(path, "prefab"),
                       "template '" + prefabPath + "' includes itself; the inclusion is refused");
      }
      return nullptr;
    }
    auto doc = assets_ ? assets_->Load<JsonDocument>(prefabPath) : nullptr;
    if (!doc || !doc->root.is_object() || !doc->root.contains("object")) {
      context_.Error(JsonPathChild(path, "prefab"),
                     "cannot use template '" + prefabPath + "' (missing, or no \"object\")");
      return nullptr;
    }
    // Points at the root inside the asset but shares ownership of the whole asset, so the raw node
    // pointers taken from it stay valid.
    baseDoc = std::shared_ptr<const Json>(doc, &doc->root);
    templates_.push_back(baseDoc);
    base = &doc->root["object"];
    basePath = "/object";
    baseFile = prefabPath;
  }

  Scene* scene = parent ? nullptr : &staging_;
  auto owned = std::unique_ptr<GameObject>(new GameObject("GameObject", scene));
  GameObject* object = owned.get();
  ++GameObject::treeVersion_;
  if (parent) {
    object->parent_ = &parent->gameObject();
    parent->gameObject().children_.push_back(std::move(owned));
  } else {
    staging_.AddRoot(std::move(owned));
  }
  // Recorded before any child is built, which keeps parents ahead of children in created_;
  // ActivateObjects runs the creation callbacks in that order.
  created_.push_back(object);

  // The source is the instance node as written, not the template it names, so a later copy expands
  // the template again and reapplies the overrides.
  auto source = std::make_shared<GameObject::Source>();
  source->document = document_;
  source->node = &node;
  source->file = file_;
  source->path = path;
  object->SetSource(std::move(source));

  // The order decides what wins: a template with position (1, 0, 0) and scale 2, used by a node
  // with position (5, 0, 0), ends at (5, 0, 0) with scale 2. The node's components and children
  // are added after the template's and do not replace them.
  if (base != &node) {
    // Template contents report errors against the template's file.
    SceneLoader inner(staging_, baseDoc, baseFile, assets_);
    inner.expansion_ = expansion_;
    expansion_->templates.push_back(TemplateKey(baseFile));
    inner.ApplyObjectKeys(*object, *base, basePath);
    if (base->contains("components"))
      inner.BuildComponents(*object, (*base)["components"], JsonPathChild(basePath, "components"));
    if (base->contains("children"))
      inner.BuildChildren(*object, (*base)["children"], JsonPathChild(basePath, "children"),
                          depth + 1);
    // The template's own ids stay local to the instance.
    inner.context_.ResolveReferences([&](const std::string& id) -> GameObject* {
      auto it = inner.ids_.find(id);
      return it == inner.ids_.end() ? nullptr : it->second;
    });
    expansion_->templates.pop_back();
    // The instance's root is already in the outer list; these are its descendants, which come
    // before any children the node adds itself.
    for (GameObject* o : inner.created_) created_.push_back(o);
    built_ += inner.built_;
    ApplyObjectKeys(*object, node, path);
  } else {
    ApplyObjectKeys(*object, node, path);
  }
  if (node.contains("components"))
    BuildComponents(*object, node["components"], JsonPathChild(path, "components"));
  if (node.contains("children"))
    BuildChildren(*object, node["children"], JsonPathChild(path, "children"), depth + 1);
  return object;
}

// Sets the keys present in the node and leaves the rest alone, which lets an instance override
// part of its template. When a value cannot be read, the error is reported and the old value
// stays.
void SceneLoader::ApplyObjectKeys(GameObject& object, const Json& node, const std::string& path) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    std::string p = JsonPathChild(path, key);
    if (!IsObjectKey(key)) {
      context_.Error(p, "unknown key '" + key + "'");
      continue;
    }
    if (key == "id") {
      std::string id;
      if (FieldCodec<std::string>::Read(v, id, context_, p)) {
        if (ids_.count(id))
          context_.Error(p, "duplicate id '" + id + "'");
        else
          ids_[id] = &object;
      }
    } else if (key == "name") {
      std::string name;
      if (FieldCodec<std::string>::Read(v, name, context_, p)) object.SetName(name);
    } else if (key == "tag") {
      std::string tag;
      if (FieldCodec<std::string>::Read(v, tag, context_, p)) object.SetTag(tag);
    } else if (key == "layer") {
      if (v.is_string()) {
        int layer = Layers::NameToLayer(v.get<std::string>());
        if (layer < 0)
          context_.Error(p, "unknown layer '" + v.get<std::string>() + "'");
        else
          object.SetLayer(layer);
      } else {
        int layer = 0;
        if (FieldCodec<int>::Read(v, layer, context_, p)) {
          if (layer < 0 || layer >= Layers::kCount)
            context_.Error(p, "layer out of range");
          else
            object.SetLayer(layer);
        }
      }
    } else if (key == "active") {
      bool active = true;
      // Written straight to the field; ActivateObjects works out the activity of the hierarchy
      // once everything is built.
      if (FieldCodec<bool>::Read(v, active, context_, p)) object.activeSelf_ = active;
    } else if (key == "position") {
      Vec3 pos = object.transform().localPosition();
      if (FieldCodec<Vec3>::Read(v, pos, context_, p)) object.transform().SetLocalPosition(pos);
    } else if (key == "rotation") {
      float r = 0;
      if (FieldCodec<float>::Read(v, r, context_, p)) object.transform().SetLocalRotation(r);
    } else if (key == "scale") {
      Vec2 s = object.transform().localScale();
      if (v.is_number())
        object.transform().SetLocalScale({v.get<float>(), v.get<float>()});
      else if (FieldCodec<Vec2>::Read(v, s, context_, p))
        object.transform().SetLocalScale(s);
    }
  }
}

void SceneLoader::BuildComponents(GameObject& object, const Json& list, const std::string& path) {
  if (!list.is_array()) {
    context_.Error(path, "expected an array, found " + JsonKindName(list));
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) BuildComponent(object, list[i], JsonPathChild(path, i));
}

void SceneLoader::BuildChildren(GameObject& object, const Json& list, const std::string& path,
                                int depth) {
  if (!list.is_array()) {
    context_.Error(path, "expected an array, found " + JsonKindName(list));
    return;
  }
  for (size_t i = 0; i < list.size(); ++i)
    BuildObject(list[i], JsonPathChild(path, i), &object.transform(), depth);
}

void SceneLoader::BuildComponent(GameObject& object, const Json& node, const std::string& path) {
  if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
    context_.Error(path, "a component needs a \"type\" name");
    return;
  }
  std::string typeName = node["type"].get<std::string>();
  const TypeInfo* type = TypeRegistry::Global().Find(typeName);
  if (!type) {
    context_.Error(JsonPathChild(path, "type"), "unknown component type '" + typeName + "'");
    return;
  }
  auto made = type->Create();
  auto* component = dynamic_cast<Component*>(made.get());
  if (!component) {
    context_.Error(JsonPathChild(path, "type"), "'" + typeName + "' is not a component type");
    return;
  }
  // Ownership moves to a Component pointer. Until the cast has succeeded, made keeps the object,
  // so the early return above frees it.
  made.release();
  std::unique_ptr<Component> owned(component);
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    std::string p = JsonPathChild(path, key);
    if (key == "type") continue;
    if (key == "enabled") {
      bool enabled = true;
      if (FieldCodec<bool>::Read(it.value(), enabled, context_, p)) component->enabled_ = enabled;
      continue;
    }
    const FieldInfo* field = type->FindField(key);
    if (!field) {
      context_.Error(p, "unknown field '" + key + "' of " + typeName);
      continue;
    }
    field->read(*component, it.value(), context_, p);
  }
  // Attached last, after its fields have been read. Unknown or unreadable fields do not keep the
  // component from being attached.
  object.Attach(std::move(owned));
}

// The document's own ids come first so that references within a copy point into the copy, even
// when the live scene has an object with the same id. With a null fallback, an id the document
// lacks gives null.
void SceneLoader::ResolveReferences(const Scene* fallback) {
  context_.ResolveReferences([&](const std::string& id) -> GameObject* {
    if (auto it = ids_.find(id); it != ids_.end()) return it->second;
    return fallback ? fallback->FindById(id) : nullptr;
  });
}

}  // namespace engine
