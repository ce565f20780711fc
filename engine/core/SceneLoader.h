#pragma once
// Turns a scene or template document into objects. Objects are built detached from any live
// scene, references are resolved once the whole document exists, and only then does the caller
// activate them, so creation callbacks always see a complete document.
//
// Object node: {"id", "name", "tag", "layer", "active", "position", "rotation", "scale",
//               "components": [{"type": "Name", "enabled": true, <fields>}], "children": [...],
//               "prefab": "path/to/template.json"}
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"

namespace engine {

class Scene;
class AssetStore;

struct GameObject::Source {
  std::shared_ptr<const Json> document;  // keeps `node` alive
  const Json* node = nullptr;
  std::string file;
  std::string path;  // JSON path of the node in its file
};

class SceneLoader {
 public:
  // `staging` receives the built roots (a scene that is not activated yet).
  SceneLoader(Scene& staging, std::shared_ptr<const Json> document, std::string file,
              AssetStore* assets);

  // Checks the document's outline: {"objects": [...]} for a scene, {"object": {...}} for a
  // template. False (with an error logged) when nothing can be loaded.
  bool Begin();
  // Builds up to `budget` objects; true when every root has been built.
  bool BuildSome(int budget);
  bool finished() const { return nextRoot_ >= rootNodes_.size(); }
  float fraction() const;
  // Resolves references: the document's own ids first, then `fallback` (a live scene).
  void ResolveReferences(const Scene* fallback);

  // Objects in document order (parents before children).
  const std::vector<GameObject*>& created() const { return created_; }
  const std::unordered_map<std::string, GameObject*>& ids() const { return ids_; }
  std::vector<GameObject*> roots() const { return roots_; }
  int errorCount() const { return context_.errorCount(); }

 private:
  GameObject* BuildObject(const Json& node, const std::string& path, Transform* parent, int depth);
  void ApplyObjectKeys(GameObject& object, const Json& node, const std::string& path);
  void BuildComponents(GameObject& object, const Json& list, const std::string& path);
  void BuildChildren(GameObject& object, const Json& list, const std::string& path, int depth);
  void BuildComponent(GameObject& object, const Json& node, const std::string& path);
  size_t CountObjects(const Json& node) const;

  Scene& staging_;
  std::shared_ptr<const Json> document_;
  std::string file_;
  AssetStore* assets_;
  LoadContext context_;
  std::vector<std::pair<const Json*, std::string>> rootNodes_;
  size_t nextRoot_ = 0;
  size_t total_ = 0, built_ = 0;
  std::vector<GameObject*> created_;
  std::vector<GameObject*> roots_;
  std::unordered_map<std::string, GameObject*> ids_;
  // Templates referenced by this document, kept alive with it.
  std::vector<std::shared_ptr<const Json>> templates_;
};

}  // namespace engine
