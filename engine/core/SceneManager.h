#pragma once
// The build list and the loaded scenes. Loading is additive and asynchronous: an operation's
// progress reaches 0.9 and holds there while activation is not allowed; once allowed, the scene
// activates (creation callbacks in document order, then enable) and the operation is done.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"

namespace engine {

class Engine;
class Scene;
class SceneLoader;
class GameObject;
class Transform;

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  // The scene being loaded or unloaded; empty after a failed load and once it is gone.
  const Handle<Scene>& scene() const { return scene_; }
  bool failed() const { return failed_; }
  Event<> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
  Handle<Scene> scene_;
};

class SceneManager {
 public:
  // The first scene of the build list starts the game and stays loaded.
  static constexpr int kStartSceneBuildIndex = 0;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // The build list: content/build.json {"scenes": ["scenes/start.json", ...]}.
  bool LoadBuildList(const std::string& path = "build.json");
  void SetBuildList(std::vector<std::string> scenePaths);
  int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
  // Empty for an index outside the list.
  std::string ScenePathForIndex(int buildIndex) const;
  // The first place of a scene's content path in the list; -1 when it is not listed.
  int BuildIndexOfScene(std::string_view scenePath) const;

  // Synchronous load. Single mode unloads every other scene (not the persistent one). The
  // handle reads empty once the scene is unloaded.
  Handle<Scene> LoadScene(int buildIndex, bool additive = false);
  // Loads a document that is not in the build list (tests, tools).
  Handle<Scene> LoadSceneFromJson(const Json& document, const std::string& name,
                                  bool additive = true);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, bool additive = true);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  // An empty scene made in code.
  Scene* CreateScene(const std::string& name);

  Scene* activeScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByBuildIndex(int buildIndex) const;
  Scene* GetSceneByName(std::string_view name) const;
  // Loaded (activated, not unloading) scenes in load order, the persistent scene last.
  std::vector<Scene*> loadedScenes() const;
  int sceneCount() const;
  Scene& persistentScene() { return *persistent_; }

  // Advances asynchronous loads and unloads; the engine calls it at the start of each frame.
  void Update();
  // Objects created per frame while loading asynchronously.
  void SetObjectsPerFrame(int count) { objectsPerFrame_ = count > 0 ? count : 1; }

  // A load was asked for: build index and scene name (before any object exists).
  Event<int, const std::string&> sceneLoadStarted;
  Event<Scene&> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  // Instantiating templates and clones (used by engine::Instantiate).
  GameObject* InstantiateDocument(const Json& objectNode, const std::string& file,
                                  Transform* parent, Scene* scene);
  void DestroyScene(Scene& scene);

 private:
  struct PendingLoad;
  struct PendingUnload;
  Scene* NewScene(const std::string& name, const std::string& path, int buildIndex);
  void Activate(Scene& scene, SceneLoader& loader);
  void ActivateObjects(const std::vector<GameObject*>& roots,
                       const std::vector<GameObject*>& created);
  void FinishLoad(PendingLoad& load);
  void UnloadOthers(Scene* keep);

  Engine& engine_;
  std::vector<std::string> buildList_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded or loading, in load order
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<std::unique_ptr<PendingLoad>> loads_;
  std::vector<std::shared_ptr<AsyncOperation>> unloads_;
  int objectsPerFrame_ = 256;
};

// Template instantiation: a prefab document ({"object": {...}}) or a clone of a loaded object
// (re-created from the document it came from, with its authored state). Creation and enable
// run inside the call.
struct Prefab {
  std::string path;
  Json root;
};
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
