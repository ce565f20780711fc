/*
 * Builds and changes the object tree: objects are created under a parent or as scene roots, given
 * components, switched on and off, and marked for destruction. Only a root holds its scene, so
 * scene and engine lookups climb the parent chain first. An object counts as active when its own
 * flag and its parent's effective state are both set, and a change is pushed down the branch from
 * there. Changes to the tree's shape bump a shared version, and changes to components drop the
 * remembered lookups.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : scene_(scene), name_(std::move(name)), life_(std::make_shared<char>(0)) {}

// Both clears run in the body while life_ still exists, so handles to this object still resolve as
// its parts go. Left to member destruction, life_ would go first, being declared after both.
GameObject::~GameObject() {
  // Children first, then components, so handles to a child never outlive its parent.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Current();
  Scene* scene = parent ? parent->gameObject().scene() : engine.scenes().activeScene();
  if (!scene) scene = &engine.scenes().persistentScene();
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
  GameObject* raw = object.get();
  ++treeVersion_;
  if (parent) {
    raw->parent_ = &parent->gameObject();
    parent->gameObject().children_.push_back(std::move(object));
  } else {
    scene->AddRoot(std::move(object));
  }
  // Must follow the linking above, since the effective state is computed from the parent or the
  // scene.
  raw->RefreshActiveInHierarchy();
  return raw;
}

void GameObject::Destroy(GameObject* object) {
  if (object) object->engine().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (component) component->engine().QueueDestroy(*component);
}

GameObject* GameObject::Find(std::string_view name) {
  for (Scene* scene : Engine::Current().scenes().loadedScenes()) {
    GameObject* found = scene->FindByName(name);
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

// Falls back to the running engine for an object whose root is in no scene.
Engine& GameObject::engine() const {
  Scene* s = scene();
  return s ? s->engine() : Engine::Current();
}

std::string GameObject::FullPath() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ++treeVersion_;
  RefreshActiveInHierarchy();
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* info = TypeRegistry::Global().Find(typeName);
  if (!info) {
    Log::Error("Unknown component type '" + std::string(typeName) + "' for " + FullPath(), this);
    return nullptr;
  }
  auto made = info->Create();
  auto* component = dynamic_cast<Component*>(made.get());
  if (!component) {
    Log::Error("'" + std::string(typeName) + "' is not a component type that can be created", this);
    return nullptr;
  }
  // Ownership is given up only after the cast succeeds; on the error path made still frees the
  // object.
  made.release();
  return Attach(std::unique_ptr<Component>(component));
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  const TypeInfo* wanted = TypeRegistry::Global().Find(typeName);
  if (!wanted) return nullptr;
  for (auto& c : components_) {
    const TypeInfo* t = c->typeInfo() ? c->typeInfo() : TypeRegistry::Global().TypeOf(*c);
    if (t && t->IsA(*wanted) && !c->IsDestroying()) return c.get();
  }
  return nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  if (!raw->typeInfo_) raw->typeInfo_ = TypeRegistry::Global().TypeOf(*raw);
  components_.push_back(std::move(component));
  // Also forgets remembered null answers, so OnCreate can already find this component through
  // GetComponent.
  ComponentsChanged();
  // In a live scene a component added at run time is created and enabled inside this call;
  // while a document is being built, activation does it for the whole document.
  Scene* s = scene();
  if (s && s->activated() && !destroying_) {
    raw->created_ = true;
    engine().Guard(*raw, "OnCreate", [&] { raw->OnCreate(); });
    raw->RefreshLive();
  }
  return raw;
}

// Stops early when the effective state is unchanged, because descendants depend on this object
// only through it. Under an inactive parent, SetActive(true) gives now = true && false = false, so
// nothing below is visited.
void GameObject::RefreshActiveInHierarchy() {
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->activated());
  bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Handles are copied first so that the loop survives components being added or destroyed during
  // a refresh.
  std::vector<Handle<Component>> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.Get()) {
      if (!now) c->StopAllRoutines();
      c->RefreshLive();
    }
  std::vector<Handle<GameObject>> kids;
  kids.reserve(children_.size());
  for (auto& child : children_) kids.emplace_back(child.get());
  // A child destroyed or moved to another parent in the meantime is skipped.
  for (auto& h : kids)
    if (GameObject* child = h.Get(); child && child->parent_ == this)
      child->RefreshActiveInHierarchy();
}

// Flags the whole branch, as IsDestroying reads only an object's own flag.
void GameObject::MarkDestroying() {
  destroying_ = true;
  ++treeVersion_;
  ComponentsChanged();
  for (auto& child : children_) child->MarkDestroying();
}

void GameObject::DontDestroyOnLoad() {
  if (parent_) {
    Log::Warning("Only root objects can be kept across scene changes: " + FullPath(), this);
    return;
  }
  Scene& persistent = engine().scenes().persistentScene();
  if (scene_ == &persistent || !scene_) return;
  // self owns the object between the two scenes.
  auto self = scene_->TakeRoot(this);
  persistent.AddRoot(std::move(self));
}

}  // namespace engine
