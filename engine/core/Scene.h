#pragma once
// A loaded scene: its root objects in document order, the document ids of its objects, and its
// place in the build list.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name, std::string path, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int buildIndex() const { return buildIndex_; }
  // Activated: objects are live and get callbacks.
  bool activated() const { return activated_; }
  bool isLoaded() const { return activated_ && !unloading_; }
  bool unloading() const { return unloading_; }

  std::vector<GameObject*> RootObjects() const;
  GameObject* FindById(const std::string& id) const;
  void RegisterId(const std::string& id, GameObject* object);
  // First object (active or not) whose name matches, depth first.
  GameObject* FindByName(std::string_view name) const;

  const std::shared_ptr<void>& lifetime() const { return life_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  friend class SceneManager;
  friend class SceneLoader;
  void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
  // Takes a root out, leaving a hole that CompactRoots closes: tearing down a scene takes every
  // root in turn, and closing each hole at once would make that quadratic.
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  // The root list without holes; every reader of roots_ goes through it.
  std::vector<std::unique_ptr<GameObject>>& roots() const;

  Engine& engine_;
  std::string name_, path_;
  int buildIndex_;
  bool activated_ = false;
  bool unloading_ = false;
  mutable std::vector<std::unique_ptr<GameObject>> roots_;
  mutable size_t holes_ = 0;
  size_t takeHint_ = 0;  // where the next root to take is likely to be
  std::unordered_map<std::string, Handle<GameObject>> ids_;
  std::shared_ptr<void> life_;
};

}  // namespace engine
