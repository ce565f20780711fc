/*
 * Keeps the list of scenes and takes each one from loading to removal. An immediate load does all
 * its work in the call, while an asynchronous one queues a record that Update carries through
 * reading, building in slices and activation. Unloading marks the scene and queues its objects for
 * destruction, and a later Update removes the scene itself. Lookups skip scenes that are not
 * activated or are unloading, so these can share the list with live ones. Copies of templates and
 * objects go through the same loader by way of a temporary staging scene.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"

namespace engine {

// The loader is null until Update has tried to read the document. After that it is set even for a
// failed load, so FinishLoad can use it without a check.
struct SceneManager::PendingLoad {
  std::shared_ptr<AsyncOperation> op;
  Scene* scene = nullptr;
  std::unique_ptr<SceneLoader> loader;
  std::string path;
  bool additive = true;
  bool parsed = false;
};

namespace {
std::string SceneNameFromPath(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

// Scene events are callbacks like any other: a listener that throws is reported and the rest
// of the listeners, and the scene manager's own bookkeeping, go on.
template <class... A>
void Raise(Event<A...>& event, const std::string& what, A... args) {
  event.InvokeGuarded(
      [&](const char* error) { Log::Error("A listener of " + what + " failed: " + error); },
      args...);
}
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  // Kept outside scenes_, so it is not found by name, unloaded or counted by sceneCount;
  // loadedScenes adds it at the end.
  persistent_ = std::make_unique<Scene>(engine, "DontDestroyOnLoad", "", -1);
  persistent_->activated_ = true;
}

SceneManager::~SceneManager() = default;

bool SceneManager::LoadBuildList(const std::string& path) {
  Json doc;
  std::string full, error;
  if (!engine_.assets().Locate(path, full, error) || !LoadJsonFile(full, doc, error)) {
    Log::Error("Cannot read the build list " + path + ": " + error);
    return false;
  }
  if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    Log::Error(path + " at /scenes: expected an array of scene paths");
    return false;
  }
  std::vector<std::string> list;
  for (size_t i = 0; i < doc["scenes"].size(); ++i) {
    const Json& entry = doc["scenes"][i];
    if (!entry.is_string()) {
      Log::Error(path + " at /scenes/" + std::to_string(i) + ": expected a scene path");
      // An empty entry holds the place so that later indices do not shift: in ["a", 5, "b"], "b"
      // keeps index 2. Loading index 1 then fails like an index out of range.
      list.emplace_back();
      continue;
    }
    list.push_back(entry.get<std::string>());
  }
  buildList_ = std::move(list);
  return true;
}

void SceneManager::SetBuildList(std::vector<std::string> scenePaths) {
  buildList_ = std::move(scenePaths);
}

std::string SceneManager::ScenePathForIndex(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
  return buildList_[buildIndex];
}

int SceneManager::BuildIndexOfScene(std::string_view scenePath) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == scenePath) return static_cast<int>(i);
  return -1;
}

Scene* SceneManager::NewScene(const std::string& name, const std::string& path, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(engine_, name, path, buildIndex));
  return scenes_.back().get();
}

Scene* SceneManager::CreateScene(const std::string& name) {
  Scene* scene = NewScene(name, "", -1);
  scene->activated_ = true;
  if (!active_) SetActiveScene(scene);
  return scene;
}

void SceneManager::ActivateObjects(const std::vector<GameObject*>& roots,
                                   const std::vector<GameObject*>& created) {
  // Creation for every component in document order, then enable: creation callbacks always see
  // the whole document built and its references resolved. Handles, since callbacks may destroy.
  std::vector<Handle<Component>> components;
  for (GameObject* o : created)
    for (auto& c : o->components()) components.emplace_back(c.get());
  for (GameObject* root : roots) root->RefreshActiveInHierarchy();
  for (auto& h : components)
    if (Component* c = h.Get(); c && !c->created_ && !c->IsDestroying()) {
      // Set before the call, so code reached from OnCreate already sees the component as created.
      c->created_ = true;
      engine_.Guard(*c, "OnCreate", [&] { c->OnCreate(); });
    }
  for (auto& h : components)
    if (Component* c = h.Get()) c->RefreshLive();
}

void SceneManager::Activate(Scene& scene, SceneLoader& loader) {
  loader.ResolveReferences(nullptr);
  for (auto& [id, object] : loader.ids()) scene.RegisterId(id, object);
  // Must come before SetActiveScene, which refuses a scene that is not activated.
  scene.activated_ = true;
  if (!active_) SetActiveScene(&scene);
  ActivateObjects(scene.RootObjects(), loader.created());
  Raise<Scene&>(sceneLoaded, "sceneLoaded (" + scene.name() + ")", scene);
}

Handle<Scene> SceneManager::LoadScene(int buildIndex, bool additive) {
  std::string path = ScenePathForIndex(buildIndex);
  if (path.empty()) {
    Log::Error("No scene with build index " + std::to_string(buildIndex) + " in the build list");
    return nullptr;
  }
  auto doc = engine_.assets().Load<JsonDocument>(path);
  if (!doc) return nullptr;
  // The document is in hand by now, so a missing file leaves the current scenes alone. The old
  // scenes are marked and their objects queued here; the scenes themselves stay in the list until
  // Update removes them.
  if (!additive) UnloadOthers(nullptr);
  Raise<int, const std::string&>(sceneLoadStarted, "sceneLoadStarted (" + path + ")", buildIndex,
                                 SceneNameFromPath(path));
  Scene* scene = NewScene(SceneNameFromPath(path), path, buildIndex);
  SceneLoader loader(*scene, std::shared_ptr<const Json>(doc, &doc->root), path, &engine_.assets());
  // The budget is large enough to build the document in this one call. If Begin fails, the scene
  // is still activated and returned, empty.
  if (loader.Begin()) loader.BuildSome(1 << 30);
  Activate(*scene, loader);
  // Activate makes a scene active when there is none, but the old active scene may still be set at
  // this point.
  if (!additive) SetActiveScene(scene);
  return scene;
}

Handle<Scene> SceneManager::LoadSceneFromJson(const Json& document, const std::string& name,
                                              bool additive) {
  if (!additive) UnloadOthers(nullptr);
  Scene* scene = NewScene(name, name, -1);
  SceneLoader loader(*scene, std::make_shared<const Json>(document), name, &engine_.assets());
  if (loader.Begin()) loader.BuildSome(1 << 30);
  Activate(*scene, loader);
  if (!additive) SetActiveScene(scene);
  return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, bool additive) {
  auto op = std::make_shared<AsyncOperation>();
  std::string path = ScenePathForIndex(buildIndex);
  if (path.empty()) {
    Log::Error("No scene with build index " + std::to_string(buildIndex) + " in the build list");
    op->failed_ = true;
    op->done_ = true;
    op->progress_ = 1;
    return op;
  }
  auto load = std::make_unique<PendingLoad>();
  load->op = op;
  load->path = path;
  load->additive = additive;
  // The scene exists at once but is not activated, so lookups miss it. Update reads the file, and
  // a missing one is reported through the operation.
  load->scene = NewScene(SceneNameFromPath(path), path, buildIndex);
  Raise<int, const std::string&>(sceneLoadStarted, "sceneLoadStarted (" + path + ")", buildIndex,
                                 load->scene->name());
  op->scene_ = load->scene;
  loads_.push_back(std::move(load));
  return op;
}

// Also ends failed loads, whose scene is activated empty. The operation is marked done before
// completed is raised, so listeners see its final state.
void SceneManager::FinishLoad(PendingLoad& load) {
  if (!load.additive) UnloadOthers(load.scene);
  Activate(*load.scene, *load.loader);
  if (!load.additive) SetActiveScene(load.scene);
  load.op->progress_ = 1;
  load.op->done_ = true;
  Raise(load.op->completed, "load completed (" + load.path + ")");
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  // The pointer is looked up in the list before it is dereferenced. The persistent scene is not in
  // that list and is refused, as are scenes still loading or already unloading.
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  if (!scene || it == scenes_.end() || !scene->activated_ || scene->unloading_) {
    Log::Error("Cannot unload a scene that is not loaded");
    op->failed_ = true;
    op->done_ = true;
    op->progress_ = 1;
    return op;
  }
  scene->unloading_ = true;
  op->scene_ = scene;
  for (GameObject* root : scene->RootObjects()) engine_.QueueDestroy(*root);
  unloads_.push_back(op);
  return op;
}

// Scenes of pending loads are not activated yet, so they are passed over and survive a load that
// replaces the others.
void SceneManager::UnloadOthers(Scene* keep) {
  for (auto& s : scenes_)
    if (s.get() != keep && s->activated_ && !s->unloading_) UnloadSceneAsync(s.get());
}

void SceneManager::Update() {
  // Finish unloads whose objects were destroyed at the end of the previous frame. The batch is
  // taken out first: unload listeners and destroy callbacks may request more unloads, which
  // finish next frame like any other.
  auto batch = std::move(unloads_);
  unloads_.clear();
  for (auto& op : batch) {
    Scene* scene = op->scene_.Get();
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) continue;
    std::string name = scene->name();
    DestroyScene(*scene);
    Raise<Scene&>(sceneUnloaded, "sceneUnloaded (" + name + ")", *scene);
    if (active_ == scene) {
      // Cleared first so that activeSceneChanged gives null as the previous scene rather than the
      // one being removed. The first other loaded scene takes over; with none left, active_ stays
      // null and no event is raised here.
      active_ = nullptr;
      for (auto& s : scenes_)
        if (s.get() != scene && s->activated_ && !s->unloading_) {
          SetActiveScene(s.get());
          break;
        }
    }
    // Searched again because the listeners above may have added scenes, which can invalidate the
    // earlier iterator.
    scenes_.erase(
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; }));
    op->scene_.Reset();
    op->progress_ = 1;
    op->done_ = true;
    Raise(op->completed, "unload completed (" + name + ")");
  }

  for (size_t i = 0; i < loads_.size();) {
    PendingLoad& load = *loads_[i];
    // A load does one stage of work per call. Reading sets progress to 0.1; building moves it up
    // to 0.9, so 25 of 100 objects show 0.1 + 0.8 * 0.25 = 0.3; the last stage holds at 0.9 until
    // activation is allowed. A failed load skips the building.
    if (!load.parsed) {
      load.parsed = true;
      auto doc = engine_.assets().Load<JsonDocument>(load.path);
      load.loader = std::make_unique<SceneLoader>(
          *load.scene,
          doc ? std::shared_ptr<const Json>(doc, &doc->root) : std::make_shared<const Json>(),
          load.path, &engine_.assets());
      if (!doc || !load.loader->Begin()) {
        // The scene stays empty; the game goes on and is told through the failed flag.
        load.op->failed_ = true;
      }
      load.op->progress_ = 0.1f;
    } else if (!load.loader->finished() && !load.op->failed_) {
      load.loader->BuildSome(objectsPerFrame_);
      load.op->progress_ = std::min(0.9f, 0.1f + 0.8f * load.loader->fraction());
    } else {
      load.op->progress_ = 0.9f;
      if (load.op->allowActivation_) {
        // The record leaves the list before any listener runs, since listeners may queue more
        // loads. The next record moves into slot i, so i is not advanced.
        auto owned = std::move(loads_[i]);
        loads_.erase(loads_.begin() + i);
        FinishLoad(*owned);
        continue;
      }
    }
    ++i;
  }
}

bool SceneManager::SetActiveScene(Scene* scene) {
  // Null is allowed and leaves no scene active. Choosing the scene that is already active returns
  // true without an event.
  if (scene && (!scene->activated_ || scene->unloading_)) return false;
  Scene* previous = active_;
  active_ = scene;
  if (previous != scene)
    Raise<Scene*, Scene*>(activeSceneChanged, "activeSceneChanged", previous, scene);
  return true;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  for (auto& s : scenes_)
    if (s->buildIndex_ == buildIndex && s->activated_ && !s->unloading_) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name_ == name && s->activated_ && !s->unloading_) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->activated_ && !s->unloading_) out.push_back(s.get());
  out.push_back(persistent_.get());
  return out;
}

int SceneManager::sceneCount() const {
  int n = 0;
  for (auto& s : scenes_) n += s->activated_ && !s->unloading_;
  return n;
}

void SceneManager::DestroyScene(Scene& scene) {
  // Roots may have joined the scene since the unload was requested, so the current list is queued
  // again. The flush comes before sceneUnloaded is raised.
  for (GameObject* root : scene.RootObjects()) engine_.QueueDestroy(*root);
  engine_.FlushDestroyed();
  scene.roots_.clear();
}

GameObject* SceneManager::InstantiateDocument(const Json& objectNode, const std::string& file,
                                              Transform* parent, Scene* scene) {
  if (!scene) scene = parent ? parent->gameObject().scene() : active_;
  if (!scene) scene = persistent_.get();
  Scene staging(engine_, "staging", file, -1);
  auto doc = std::make_shared<const Json>(Json{{"object", objectNode}});
  SceneLoader loader(staging, doc, file, &engine_.assets());
  if (!loader.Begin()) return nullptr;
  loader.BuildSome(1 << 30);
  if (loader.roots().empty()) return nullptr;
  // The copy's ids serve its own references but are not registered in the scene, so repeated
  // copies do not compete with the original for an id.
  loader.ResolveReferences(scene);
  GameObject* root = loader.roots().front();
  // The staging scene ends with this function, so the root must be taken out before then.
  auto owned = staging.TakeRoot(root);
  ++GameObject::treeVersion_;
  if (parent) {
    root->parent_ = &parent->gameObject();
    parent->gameObject().children_.push_back(std::move(owned));
  } else {
    scene->AddRoot(std::move(owned));
  }
  root->transform().SetLocalPosition(root->transform().localPosition());  // refresh world cache
  ActivateObjects({root}, loader.created());
  return root;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  if (!prefab.root.is_object() || !prefab.root.contains("object")) {
    Log::Error("Template " + prefab.path + " has no \"object\"");
    return nullptr;
  }
  return Engine::Current().scenes().InstantiateDocument(prefab.root["object"], prefab.path, parent,
                                                        nullptr);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  // The copy is rebuilt from the document node, so changes made to the original at run time are
  // not carried over, apart from the position set below.
  auto& source = original.source();
  if (!source || !source->node) {
    Log::Error("Cannot copy " + original.FullPath() + ": it was not made from a document",
               &original);
    return nullptr;
  }
  Scene* scene = parent ? parent->gameObject().scene() : original.scene();
  GameObject* copy =
      Engine::Current().scenes().InstantiateDocument(*source->node, source->file, parent, scene);
  // This runs after the creation callbacks: a root written at (0, 0, 0) and since moved to (3, 1,
  // 0) gives a copy whose OnCreate sees (0, 0, 0) and which then moves to (3, 1, 0). Under a
  // parent, the copy keeps the local position from the document.
  if (copy && !parent) {
    // A copy without a parent lands where the original stands in the world.
    copy->transform().SetPosition(original.transform().position());
  }
  return copy;
}

}  // namespace engine
